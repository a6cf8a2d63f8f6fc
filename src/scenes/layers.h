#pragma once

namespace ember::layer {

/// The sorting layers of a battle, from the bottom up. The screen's canvases lie above them all.
enum : int {
    ground,
    water,
    craters,
    roadMarkers,
    /// What lies on the ground under the units: wakes, dust, mines, burning napalm.
    groundEffects,
    seaShadows,
    seaUnits,
    groundShadows,
    groundUnits,
    trees,
    grid,
    mountShadows,
    mounts,
    runes,
    towerShadows,
    towers,
    rings,
    shellShadows,
    smoke,
    flames,
    shells,
    effects,
    airShadows,
    airUnits,
    /// Beams, bolts and explosions that must show on aircraft too.
    airEffects,
    strikeAircraft,
    weather,
    bars,
    aiming,
    worldCanvases,
};

}  // namespace ember::layer
