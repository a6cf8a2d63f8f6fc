/*
 * Checks that options changed in the main menu take hold in play. The fixture begins in a battle;
 * a test goes to the menu, clicks a box or slider, starts the next battle and looks at the objects
 * there, not at the stored option. Battles and menus share one game, so changes add up over the
 * steps of a test. Frame rate and volumes are also checked while still in the menu, where they act
 * at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data_level.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "level/effects/explosion_pool.h"
#include "level/engine_audio.h"
#include "support/test_battle.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"
#include "towers/visuals/canvas_tower.h"

namespace ember {
namespace {

/// A battle, then the main menu, where an option is changed, and then the next battle, where it must show.
class MenuOptions : public testing::Test {
protected:
    void toMenu() {
        // Needed before the menu opens, or it would offer no shake box to click.
        systemInfo().hasAccelerometer = true;
        game.openScene("MenuScene");
        game.wait(0.7f);
    }

    void click(std::string_view path) {
        game.click(path);
        // Gives the panels time to move before the next click.
        game.wait(0.25f);
    }

    void nextBattle() { game.openLevel(TestBattle::levelName); }

    // Places a fresh tower in the current battle, so its settings are those in force now.
    Tower& newGun() { return game.place("TOWER_MACHINE_GUN", {0, 5}); }

    // Kills a fresh enemy and looks through the objects for a live explosion, without letting time
    // pass in between, as the effect could be over by then.
    bool explodes() {
        game.spawn();
        game.killAll();
        for (const auto& object : world().objects())
            if (const auto* explosion = object->find<ExplosionPool>(); explosion && explosion->isLive()) return true;
        return false;
    }

    // The jet has a particle position in its definition below, which gives it a trail to look for.
    bool trails() {
        const UnitEnemy& jet = game.spawn("Jet");
        game.wait(0.5f);
        return std::ranges::any_of(jet.particleEffectList, [](const auto& trail) { return trail->isPlaying(); });
    }

    static bool anyLeavesFall() {
        // The list may hold null entries, so each is tested before use.
        return std::ranges::any_of(Managers::dataLevel->LeavesObjectsList,
                                   [](const auto& leaves) { return leaves && leaves->isPlaying(); });
    }

    TestBattle game{
        {.enemies = enemyItem("Jet", "<particleposition>0;-2</particleposition>", PATH_TYPE::AIR, UNIT_TYPE::AIR)}};
    // Has to stay below game: members are initialised in the order of declaration, and this one
    // refers into it.
    UserDataList& options = game.data().UserData;
};

TEST_F(MenuOptions, EverySwitchChangesTheNextBattle) {
    const struct {
        const char* panel;
        const char* box;
        bool UserDataList::*option;
        // Reads the effect from the running battle, which makes it independent of the stored
        // option. It runs twice for each case, in the battle before the change and in the one
        // after.
        std::function<bool()> isInEffect;
    } cases[] = {
        {"Options", "PlayGameService", &UserDataList::PlayGameService, [&] { return game.data().isConnected(); }},
        {"Options", "Shake", &UserDataList::EnableShake, [] { return Managers::engineTower->EnableShake; }},
        {"Options", "DamageLog", &UserDataList::DamageLog,
         [&] { return newGun().CanvasTowerData->labelDamageLog->object().isActive(); }},
        {"Options", "NearestPath", &UserDataList::NearestPath,
         [&] { return newGun().typeSearchTarget == SEARCH_TARGET_TYPE::NEAREST_PATH; }},
        {"Graphics", "Explosion", &UserDataList::EnableExplosion, [&] { return explodes(); }},
        {"Graphics", "Smoke", &UserDataList::EnableSmoke, [&] { return trails(); }},
        {"Graphics", "Leaves", &UserDataList::EnableLeaves, [] { return anyLeavesFall(); }},
        {"Graphics", "Water", &UserDataList::EnableWater,
         [] { return Managers::dataLevel->SpriteWater->material != Managers::dataLevel->SpriteDefault; }},
        {"Graphics", "CanvasAnimate", &UserDataList::EnableCanvasAnimate,
         [&] { return game.level().CanvasAC->isEnabled(); }},
        {"Graphics", "FontShadow", &UserDataList::FontShadow,
         [&] { return game.level().label_ExitGame->object().get<Shadow>().isEnabled(); }},
        {"Graphics", "MaxScale", &UserDataList::MaxScale, [&] { return game.isShown("LineBlackLeft"); }},
        {"Graphics", "60FPS", &UserDataList::Enable60FPS, [] { return gameTime().targetFrameRate == 60; }},
        {"Graphics", "FPS", &UserDataList::DisplayFPS, [&] { return game.isShown("Panel_FPS"); }},
    };
    for (const auto& [panel, box, option, isInEffect] : cases) {
        SCOPED_TRACE(box);
        // The option starts as the earlier passes left it; just the switch of this case has not
        // been touched yet.
        const bool before = options.*option;
        EXPECT_EQ(isInEffect(), before);

        toMenu();
        click(std::string("Button_") + panel);
        click(std::string("CheckBox_") + box);
        click("Button_Back");
        nextBattle();
        // Stops here if the click did not reach the option, since the check of the effect would
        // then mislead.
        ASSERT_NE(options.*option, before);
        EXPECT_EQ(isInEffect(), !before);
    }
}

TEST_F(MenuOptions, TheFrameRateChangesAtOnce) {
    toMenu();
    click("Button_Graphics");
    click("CheckBox_60FPS");
    // The rate starts at 60, so the first click lowers it and the second restores it, with no
    // battle in between.
    EXPECT_EQ(gameTime().targetFrameRate, 30);
    click("CheckBox_60FPS");
    EXPECT_EQ(gameTime().targetFrameRate, 60);
}

TEST_F(MenuOptions, TheVolumesSoundAtOnceAndInTheNextBattle) {
    toMenu();
    click("Button_Options");
    click("Slider_Sound");
    game.drag(game.centreOf("Slider_Music"), {0, 0});
    // The level fits 20 times the natural logarithm of the slider: ln 0.5 is -0.693, which gives
    // -13.86. At 0 the logarithm has no finite value, and the mixer gets -80.
    EXPECT_NEAR(mixer().parameter("soundVolume"), -13.86f, 0.1f);
    EXPECT_EQ(mixer().parameter("musicVolume"), -80);

    click("Button_Back");
    nextBattle();
    game.wait(1);
    const EngineAudio& audio = *Managers::engineAudio;
    // The battle has sliders of its own, which must take over the values set in the menu.
    EXPECT_NEAR(audio.SliderSound->value(), 0.5f, 0.01f);
    EXPECT_EQ(audio.SliderMusic->value(), 0);
    EXPECT_NEAR(mixer().parameter("soundVolume"), -13.86f, 0.1f);
    EXPECT_EQ(mixer().parameter("musicVolume"), -80);
    EXPECT_FALSE(audio.MusicFx->isPlaying()) << "No track starts without music";

    toMenu();
    click("Button_Options");
    // A click on the centre brings the music back to half, and the next battle has to start a
    // track again.
    click("Slider_Music");
    EXPECT_NEAR(mixer().parameter("musicVolume"), -13.86f, 0.1f);
    click("Button_Back");
    nextBattle();
    game.wait(1);
    EXPECT_TRUE(Managers::engineAudio->MusicFx->isPlaying());
}

TEST_F(MenuOptions, TheTreesFadeInTheNextBattle) {
    toMenu();
    click("Button_Graphics");
    click("Slider_Trees");
    nextBattle();
    // The slider becomes the alpha of the tree sprite, here about a half.
    EXPECT_NEAR(Managers::dataLevel->SpriteTrees->color.a, 0.5f, 0.01f);

    toMenu();
    click("Button_Graphics");
    // At 0 the trees are hidden as objects, not merely drawn with no opacity.
    game.drag(game.centreOf("Slider_Trees"), {0, 0});
    nextBattle();
    EXPECT_FALSE(game.isShown("Trees"));
}

}  // namespace
}  // namespace ember
