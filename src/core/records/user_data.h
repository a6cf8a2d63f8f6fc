#pragma once

#include <string>

#include "core/records/serializable_dictionary.h"

namespace ember {

/// The player's options and purse.
struct UserDataList {
    std::string SelectedDifficulty = "medium";
    /// Also the name of the level's scene.
    std::string CurrentLevelName = "Level 01";
    /// The coin balance is the sum of these three.
    int xc = 0;
    int yc = 0;
    int zc = 0;
    /// Over all games.
    int NUNMER_OF_KILLED_ENEMY = 0;
    /// From 0 to 1.
    float MusicVolume = 0;
    float SoundVolume = 0;
    /// The time scale of the fast speed.
    float GameSpeed = 2;
    /// The bars hide while a tower or strike is dragged over the map.
    bool AutoHidePanels = true;
    bool DisplayTime = false;
    bool DisplayFPS = false;
    /// Towers show the damage that they have dealt.
    bool DamageLog = false;
    /// For testers: record the action log, replay it, and offer both switches in the level.
    bool GameLog = false;
    bool GameReplay = false;
    bool GameLogReplay = false;
    /// Sign in for achievements, leaderboards and cloud documents.
    bool PlayGameService = true;
    /// Panels slide instead of appearing at once.
    bool EnableCanvasAnimate = true;
    bool EnableExplosion = true;
    bool EnableSmoke = true;
    bool EnableLeaves = true;
    bool EnableWater = true;
    /// Otherwise 30.
    bool Enable60FPS = true;
    /// The map may be zoomed out until black bars show at its sides.
    bool MaxScale = false;
    float TreesAlpha = 1;
    /// New towers aim at the enemy furthest along its path.
    bool NearestPath = false;
    bool FontShadow = true;
    /// Shaking the device fires the hell-fire of every ready tower.
    bool EnableShake = true;

    /// Every field as text, in the stored order.
    TextDictionary toEntries() const;
    /// Sets the fields that are mentioned. Unknown keys and values that do not parse are passed over.
    void apply(const TextDictionary& entries);

    bool operator==(const UserDataList&) const = default;
};

}  // namespace ember
