/*
 * Gives a level its opening money and, when its scene starts, thins out the scenery by the
 * player's options. The money comes from a table keyed by scene name, the options from the data
 * manager's user data.
 */
#include "core/data_level.h"

#include "core/data_manager.h"
#include "core/managers.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

constexpr int defaultStartCash = 50;
constexpr std::pair<std::string_view, int> startCashByLevel[] = {
    {"Level 01", 80},  {"Level 04", 120},   {"Level 05", 100}, {"Level 06", 100}, {"Level 07", 150}, {"Level 08", 85},
    {"Level 09", 100}, {"Level 12", 250},   {"Level 15", 120}, {"Level 16", 50},  {"Level 21", 110}, {"Level 22", 200},
    {"Level 23", 200}, {"Level 24", 20},    {"Level 30", 100}, {"Level 35", 250}, {"Level 39", 150}, {"Level 51", 300},
    {"Level 57", 190}, {"Level 71 a", 100}, {"Level 72", 200},
};

}  // namespace

int DataLevel::StartCash() {
    // The name is taken once and kept, so later calls answer for the same level. "Level 04" gives
    // 120; "Level 02" is not listed and gives the default 50.
    if (CurrentLevelName.empty()) CurrentLevelName = world().activeScene();
    for (const auto& [level, cash] : startCashByLevel)
        if (level == CurrentLevelName) return cash;
    return defaultStartCash;
}

void DataLevel::onStart() {
    // Without a started data manager there are no options to read, and the scenery stays as the
    // scene made it.
    if (!Managers::dataManager || !Managers::dataManager->isStarted()) return;
    const UserDataList& options = Managers::dataManager->UserData;

    if (!options.EnableLeaves)
        for (const auto& leaves : LeavesObjectsList)
            if (leaves) leaves->stop();

    if (!options.EnableWater && SpriteWater && SpriteDefault) SpriteWater->material = SpriteDefault;

    // An alpha of 0.5 fades the trees, 0 or less switches their whole object off, and 1 or more
    // leaves them untouched.
    if (SpriteTrees && options.TreesAlpha < 1) {
        if (options.TreesAlpha > 0)
            SpriteTrees->color.a = options.TreesAlpha;
        else
            SpriteTrees->object().setActive(false);
    }
}

}  // namespace ember
