/*
 * Checks work that is spread over frames: the scene cover's fade, the music's fade-out and the
 * frame rate measured over a window. Each test advances the engine or game by a set time and looks
 * at the value part way and at the end, with a tolerance where the exact frame matters.
 */
#include "core/fixtures.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"

namespace ember {
namespace {

class SceneFade : public testing::Test {
protected:
    SceneFade() {
        world().addScene("Next", {[] {}});
    }

    void fadeTo(float alpha, const std::string& scene) {
        cover->startRoutine(DataManager::FadeTransitionScene(cover, alpha, scene));
    }

    // Declared before the cover, because members are built in this order and the canvas needs a
    // running engine.
    TestEngine engine;
    Ref<Image> cover = addRect(createCanvas("Canvas"), "Cover").add<Image>();
};

TEST_F(SceneFade, OutRunsOnRealTimeThenRestartsTimeAndLoads) {
    cover->setFade(Color::clear());
    gameTime().scale = 0;
    fadeTo(1, "Next");
    engine.wait(0.26f);
    // The fade takes about 0.3 s, and 0.26 / 0.3 is 0.87. Game time stands still meanwhile, so the
    // fade has to count real time.
    EXPECT_NEAR(cover->fade().a, 0.87f, 0.1f);
    EXPECT_EQ(gameTime().scale, 0);
    engine.wait(0.08f);
    EXPECT_EQ(world().activeScene(), "Next");
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(SceneFade, InHoldsTheBlackFirstAndAnyOtherAlphaLoadsAtOnce) {
    fadeTo(0, "");
    engine.wait(0.28f);
    EXPECT_EQ(cover->fade().a, 1);
    engine.wait(0.4f);
    EXPECT_EQ(cover->fade().a, 0);

    fadeTo(0.5f, "Next");
    engine.frame();
    EXPECT_EQ(world().activeScene(), "Next");
}

TEST(MusicFade, TakesAboutASecondAndSurvivesItsSource) {
    TestGame game;
    DataManager& data = game.data();
    // There is no music source yet, and the call must cope with that.
    data.FadeOutMusic();
    Object& music = createObject("Music");
    music.tag = "AudioSourceMusic";
    const auto& source = music.add<AudioSource>();

    data.FadeOutMusic();
    game.wait(0.5f);
    EXPECT_NEAR(source.volume, 0.5f, 0.15f);
    game.wait(1);
    EXPECT_EQ(source.volume, 0);

    data.FadeOutMusic();
    music.destroy();
    game.wait(2);

    data.SetMusicVolume(0.5f);
    // 20 times the natural logarithm of 0.5 is -13.86; base ten would give about -6.
    EXPECT_NEAR(mixer().parameter("musicVolume"), -13.86f, 0.01f);
}

TEST(FrameRate, IsTheMeanOfAWindowAndZeroAfterAPause) {
    TestGame game;
    game.frameSeconds = 1 / 32.0f;
    DataManager& data = game.data();
    game.frames(14);
    EXPECT_EQ(data.FPS, 0);
    game.frame();
    EXPECT_EQ(data.FPS, 32);

    gameTime().scale = 0;
    game.wait(2);
    EXPECT_EQ(data.FPS, 32);
    gameTime().scale = 2;
    // At scale 2, eight frames of 1/32 s make half a second of game time and close a window. It
    // contains the pause, so it reads 0.
    game.frames(8);
    EXPECT_EQ(data.FPS, 0);
    game.frameSeconds = 1 / 16.0f;
    game.frames(4);
    // The rate counts real frames, 16 a second despite the doubled scale, and the 0 above did not
    // become the minimum.
    EXPECT_EQ(std::tuple(data.FPS, data.FPS_MIN, data.FPS_MAX), std::tuple(16, 16, 32));
}

}  // namespace
}  // namespace ember
