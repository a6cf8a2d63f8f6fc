#pragma once

#include <array>
#include <limits>

#include "engine/format/enum_names.h"

/// The enumerations, store keys and tuning constants that the whole game shares. Documents and saves hold an
/// enumeration by its member's name. The digest's salts and seed are settings: see `DigestKey`.
namespace ember::EngineDefine {

/// The medium of a path and of the units on it.
enum class PATH_TYPE { GROUND, AIR, SEA };
constexpr auto memberNames(PATH_TYPE) {
    return std::array{"GROUND", "AIR", "SEA"};
}

enum class UNIT_TYPE { HUMAN, MACHINE, TANK, ROBOT, AIR, SEA, WEAPON, TOWER, AIR_LIGHT, SEA_LIGHT };
constexpr auto memberNames(UNIT_TYPE) {
    return std::array{"HUMAN", "MACHINE", "TANK", "ROBOT", "AIR", "SEA", "WEAPON", "TOWER", "AIR_LIGHT", "SEA_LIGHT"};
}

/// The kind of a weapon, or of the hit that killed an enemy.
enum class WEAPON_TYPE {
    BULLET,
    MORTAL,
    MISSLE,
    TORNADO,
    BOMBER,
    BOMBER_MINE,
    LAZER,
    LIGHTNING,
    LIGHTNING_FIREBALL,
    FLAME,
    NITROGEN,
    UNIT_ENEMY,
    NUCLEAR,
    EMP,
    BLACKHOLE,
    TEMPORAL,
    PLASMA
};
constexpr auto memberNames(WEAPON_TYPE) {
    return std::array{"BULLET",   "MORTAL",    "MISSLE",
                      "TORNADO",  "BOMBER",    "BOMBER_MINE",
                      "LAZER",    "LIGHTNING", "LIGHTNING_FIREBALL",
                      "FLAME",    "NITROGEN",  "UNIT_ENEMY",
                      "NUCLEAR",  "EMP",       "BLACKHOLE",
                      "TEMPORAL", "PLASMA"};
}

/// How a tower chooses among the targets in its reach.
enum class SEARCH_TARGET_TYPE { OPTIMAL, NEAREST_TOWER, NEAREST_PATH, STRONG, WEAK };
constexpr auto memberNames(SEARCH_TARGET_TYPE) {
    return std::array{"OPTIMAL", "NEAREST_TOWER", "NEAREST_PATH", "STRONG", "WEAK"};
}

/// The classes of target that a tower searches, in its order of priority.
enum class SEARCH_TARGET_PRIMARY {
    UNKNOWN,
    UNIT_ENEMY_GROUND,
    UNIT_ENEMY_AIR,
    UNIT_ENEMY_SEA,
    TOWER_ENEMY,
    MISSLE_ENEMY
};
constexpr auto memberNames(SEARCH_TARGET_PRIMARY) {
    return std::array{"UNKNOWN",        "UNIT_ENEMY_GROUND", "UNIT_ENEMY_AIR",
                      "UNIT_ENEMY_SEA", "TOWER_ENEMY",       "MISSLE_ENEMY"};
}

enum class UPGRADE_STATUS { FREE, START, PROCESS, END };
constexpr auto memberNames(UPGRADE_STATUS) {
    return std::array{"FREE", "START", "PROCESS", "END"};
}
enum class HELLFIRE_STATUS { RELOADING, AVAILABLE, FIRE };
constexpr auto memberNames(HELLFIRE_STATUS) {
    return std::array{"RELOADING", "AVAILABLE", "FIRE"};
}
enum class GAME_SPEED_STATUS { GAME_SPEED_STOP, GAME_SPEED_NORMAL, GAME_SPEED_HIGH };
enum class ADS_RESULT { Finished, Skipped, Error };

// Keys of the store, and parts of keys.

/// Follows a record's key in the key of its digest.
inline constexpr char HASH_PREFIX[] = ".hmeta";
/// The record of all advert windows, then the windows' own keys.
inline constexpr char SHOW_ADS[] = "sads_12";
inline constexpr char SHOW_ADS_LOAD_LEVEL[] = "ads_ll_12";
inline constexpr char SHOW_ADS_COINS[] = "ads_c_12";
inline constexpr char SHOW_ADS_MONEY[] = "ads_m_12";
inline constexpr char SHOW_ADS_HEALTH[] = "ads_h_12";
/// Absent until a cloud document is first read or written; -1 while a write has not succeeded, otherwise 1.
inline constexpr char CLOUD_USERDATA_SUCCESS[] = "_clouduserdatasuccess";
inline constexpr char CLOUD_USERDATALEVELS_SUCCESS[] = "_clouduserdatalevelssuccess";
/// Precedes an achievement's identifier; 1 marks it unlocked.
inline constexpr char ACHIVEMENTS_PREFIX[] = ".achivement_";
/// These follow the key of a saved wave.
inline constexpr char HEALTH_SAVEGAME[] = ".health";
inline constexpr char DATETIME_SAVEGAME[] = ".datetime";
inline constexpr char LAST_WAVE_SAVEGAME[] = ".lastwavesavegame";
inline constexpr char PANEL_OPTIONS_TOGGLE[] = "panel_options_number";
inline constexpr char PANEL_SHOW_PATH_TOGGLE[] = "panel_show_path";
inline constexpr char IS_RATE_GAME[] = "rate_game";
inline constexpr char RATE_NEXT_SCENE[] = "rate_scene";
inline constexpr char ANIMATE_BTN_SHOP[] = "animbtnshop";

/// Where the designer's tools write, under the data folder.
inline constexpr char DIRECTORY_FOR_EDITOR[] = "!EditorFiles";

// Tuning. Lengths are in world units and times in seconds.

/// The lives and time parts of a level's score are multiples of this.
inline constexpr int MAX_COEFF_SCORES = 15000;
inline constexpr float RADIUS_COLLISION_WAVEGENERATOR = 3;
/// The health of the enemy that a wave group's size is reckoned in.
inline constexpr float MIN_HEALTH_UNITENEMY = 100;

/// What each stage of a tower multiplies its prices, reach and power by.
inline constexpr float COEFFICIENT_PRICE_UPGRADE = 2;
inline constexpr float COEFFICIENT_FIRE_RADIUS = 1.1f;
inline constexpr float COEFFICIENT_POWER = 2;
/// The share of its value that selling a tower returns.
inline constexpr float COEFFICIENT_SALE = 0.7f;
inline constexpr float TOWER_SPY_RADIUS_COEFF = 1.5f;
inline constexpr float MIN_TOWER_BASE_RADIUS = 1.625f;
inline constexpr float MAX_SPEED_OF_ROTATION_ANGLE = 5;
inline constexpr float FADE_TOWER_PROGRESS_BAR_TIMELEFT = 5;

/// An explosion this close to one this young is not drawn.
inline constexpr float EXPLOSION_MIN_DISTANCE = 0.3f;
inline constexpr float EXPLOSION_TIME = 2;
inline constexpr float EXPLOSION_HUMAN_MIN_DISTANCE = 0.5f;
inline constexpr float EXPLOSION_HUMAN_TIME = 1;
inline constexpr float TIMELEFT_CRATER = 4;
inline constexpr float TIMELEFT_FADE_CRATER = 2;

/// With more than this many about, a new one has half the particles.
inline constexpr int MAX_PARTICLE_SYSTEM_WEAPON_TORNADO = 200;
inline constexpr int MAX_PARTICLE_SYSTEM_WEAPON_MISSLE = 200;
inline constexpr int MAX_PARTICLE_SYSTEM_UNITENEMY_AIR = std::numeric_limits<int>::max();
inline constexpr int MAX_PARTICLE_SYSTEM_UNITENEMY_SEA = std::numeric_limits<int>::max();

/// How fast the map follows a drag, and a pinch.
inline constexpr float speedTouche = 0.06f;
inline constexpr float speedToucheZoom = 25;
/// Near enough to count as having arrived.
inline constexpr float EPSILON = 0.0001f;

/// How long an explosion of that kind lasts.
constexpr float GetMaxTimeExplosion(WEAPON_TYPE type) {
    return type == WEAPON_TYPE::MISSLE ? 2 : type == WEAPON_TYPE::NUCLEAR ? 6 : 3;
}

// Reserved: no rule reads these.

enum class TERRAIN_LAYER { GROUND, AIR, SEA, ON_BUILDING, UNDER_BUILDING };
enum class ENEMY_ID { PLAYER_1, PLAYER_2 };
enum class DETONATOR_TYPE { TARGET_POINT, UNIT_ENEMY };
inline constexpr float PHASE_COUNT_SEGMENTS = 359, PHASE_VELOSITY = 100, COEFFICIENT_UPGRADE_TIME = 1, REPAIR_TIME = 1,
                       COEFFICIENT_REPAIR_TIME = 1, COEFFICIENT_REPAIR = 0.3f;
inline constexpr char SORTING_LAYER_GROUND[] = "GROUND Enemy", SORTING_LAYER_AIR[] = "AIR Enemy",
                      SORTING_LAYER_SEA[] = "SEA Enemy";
/// The numbers of the object layers "BUILDING", "UNDER BUILDING", "MINE", "UNITENEMY" and "TARGET RANGE".
inline constexpr int LayerMaskBuilding = 0, LayerMaskUnderBuilding = 1, LayerMaskMine = 2, LayerMaskUnitEnemy = 3,
                     LayerMaskTargetRange = 4;

}  // namespace ember::EngineDefine

namespace ember {

using EngineDefine::ADS_RESULT;
using EngineDefine::GAME_SPEED_STATUS;
using EngineDefine::HELLFIRE_STATUS;
using EngineDefine::PATH_TYPE;
using EngineDefine::SEARCH_TARGET_PRIMARY;
using EngineDefine::SEARCH_TARGET_TYPE;
using EngineDefine::UNIT_TYPE;
using EngineDefine::UPGRADE_STATUS;
using EngineDefine::WEAPON_TYPE;

}  // namespace ember
