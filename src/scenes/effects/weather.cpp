/*
 * Creates one particle system that covers a whole map with drifting weather. driftOf picks what
 * sets one kind apart, such as sprite, density, size and wind, and addWeather fills in the
 * settings common to them all. It then scales the rate to the map and shifts the emitter upwind.
 */
#include "scenes/effects/weather.h"

#include <stdexcept>

#include "scenes/effects/palette.h"

namespace ember {
namespace {

// The longest life in seconds. addWeather also uses it to work out how far a particle can drift,
// so the two stay in step.
constexpr float lifetime = 6;

/// Its rate is for a thousand square units of map.
ParticleSettings driftOf(std::string_view name) {
    if (name == "leaves")
        return {.sprites = fx::only("fx/leaf"),
                .rate = 1.6f,
                .size = {0.3f, 0.5f},
                .spin = {-160, 160},
                .color = {Color::hex(0x9cc44a), Color::hex(0xe8a838)},
                .wind = {1.5f, 0.5f},
                .flutter = 0.45f};
    if (name == "sand")
        return {.sprites = fx::only("fx/streak"),
                .rate = 5,
                .size = {0.07f, 0.16f},
                .color = Color::hex(0xfff0cc, 0.5f),
                .wind = {5, 1.2f},
                .flutter = 0.25f,
                .alignToVelocity = true,
                .stretch = 0.2f};
    if (name == "snow")
        return {
            .sprites = fx::only("fx/dot"), .rate = 24, .size = {0.12f, 0.34f}, .wind = {0.9f, -1.2f}, .flutter = 0.3f};
    if (name == "spray")
        return {.sprites = fx::only("fx/dot"),
                .rate = 7,
                .size = {0.08f, 0.2f},
                .color = Color::hex(0xeafaff, 0.6f),
                .wind = {2.6f, 1},
                .flutter = 0.2f};
    if (name == "embers")
        return {.sprites = fx::only("fx/dot"),
                .additive = 0.6f,
                .rate = 10,
                .size = {0.1f, 0.28f},
                .color = {Color::hex(0xff4a14), Color::hex(0xffc050)},
                .wind = {0.9f, 1},
                .flutter = 0.4f};
    // Names must match exactly. The throw comes before addWeather has created anything, so a bad
    // name leaves `parent` untouched.
    throw std::invalid_argument("Unknown weather \"" + std::string(name) + '"');
}

}  // namespace

ParticleSystem& addWeather(Object& parent, std::string_view name, Vec2 mapSize) {
    ParticleSettings drift = driftOf(name);
    // Particles are also born upwind of the map, so that its windward edge is not bare.
    const Vec2 way = drift.wind * lifetime;
    // The wind can be negative, as with snow, but the box needs positive growth. For snow, `way`
    // is (5.4, -7.2), so a 40 by 30 map gets a box of 45.4 by 37.2 and about 41 flakes a second.
    const Vec2 nursery = mapSize + Vec2(std::abs(way.x), std::abs(way.y));
    drift.layer = layer::weather;
    // Prewarming lets the scene open with the weather already spread over the map instead of an
    // empty sky.
    drift.loop = drift.playOnEnable = drift.prewarm = true;
    drift.maxParticles = 1000;
    drift.rate *= nursery.x * nursery.y / 1000;
    drift.shape = EmitterShape::box(nursery);
    drift.lifetime = {0.6f * lifetime, lifetime};
    drift.speed = {0, 0.5f};
    drift.rotation = fx::anyAngle;
    drift.colorOverLife = fx::plateau(0.15f);

    auto& weather = fx::add(parent, "Weather", std::move(drift));
    // Half the drift against the wind lines the box up with the map's leeward edges and leaves all
    // the extra room upwind. In the snow example the box spans -25.4 to 20 across and -15 to 22.2
    // upwards.
    weather.object().setLocalPosition(-way / 2.0f);
    return weather;
}

}  // namespace ember
