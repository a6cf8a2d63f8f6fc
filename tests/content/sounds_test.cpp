#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "level/engine_audio.h"
#include "support/test_game.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Whether a clip, or the first of its numbered variants, is baked.
bool isBaked(const std::string& clip) {
    return findClip(clip) || findClip(clip + "_1");
}

/// Whether some baked clip fits a name that the code completes at run time, such as "voice/{}/{}".
bool fitsSomeClip(const std::string& stem) {
    const fs::path top = bakedAssets() / stem.substr(0, stem.find('/'));
    const std::regex pattern(std::regex_replace(stem, std::regex(R"(\{[^}]*\})"), "[^/]+") + R"(\.(wav|ogg))");
    if (!fs::is_directory(top)) return false;
    for (const auto& file : fs::recursive_directory_iterator(top))
        if (std::regex_match(fs::relative(file.path(), bakedAssets()).generic_string(), pattern)) return true;
    return false;
}

TEST(Sounds, EveryClipThatTheCodeOrTheDataNamesIsBaked) {
    TestEngine engine;
    const std::regex name(R"x("((?:sound|voice|Music)/[\w/{}:]+)")x");
    int checked = 0;
    for (const char* folder : {"src", "assets/data", "assets/levels"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / folder)) {
            if (!file.is_regular_file()) continue;
            const std::string text = readFile(file);
            for (std::sregex_iterator match(text.begin(), text.end(), name), end; match != end; ++match, ++checked) {
                const std::string clip = (*match)[1];
                const bool isComposed = clip.find('{') != std::string::npos;
                EXPECT_TRUE(isComposed ? fitsSomeClip(clip) : isBaked(clip)) << clip << " in " << file.path();
            }
        }
    }
    EXPECT_GT(checked, 60);
}

TEST(Sounds, EveryVoiceIsSpokenInEachVoiceLanguageAndEveryTrackIsThere) {
    TestEngine engine;
    for (const char* line : {"next_wave", "upgrading", "sold", "upgrade_complete", "construction_complete", "hellfire"})
        for (const char* language : {"English", "German", "Russian"})
            EXPECT_TRUE(findClip(fmt::format("voice/{}/{}", language, line))) << language << " " << line;
    for (int track = 1; track <= EngineAudio::MAX_TRACK_COUNT; ++track)
        EXPECT_TRUE(findClip(fmt::format("Music/track{:02}", track))) << track;
}

TEST(Sounds, EverySceneFindsTheClipsItAsksFor) {
    TestGame game;
    game.data();
    std::vector<std::string> scenes = world().sceneNames();
    std::erase_if(scenes, [](const std::string& scene) { return scene.starts_with("Level "); });
    for (const std::string& scene : scenes) game.openScene(scene);
    game.openLevel("Level 01");

    const std::regex missing(R"x(There is no sound "([^"]+)")x");
    std::set<std::string> names;
    for (const std::string& line : logWatch().lines())
        if (std::smatch match; std::regex_search(line, match, missing)) names.insert(match[1]);
    for (const std::string& clip : names) ADD_FAILURE() << "There is no sound " << clip;
}

class SoundBaker : public testing::Test {
protected:
    /// Bakes a recipe. Returns the baker's complaint, which is empty if it succeeded.
    std::string bake(std::string_view recipe) {
        std::ofstream(folder / "bleep.txt") << recipe;
        const auto command = fmt::format("cd '{}' && '{}' effect bleep.txt baked 2>errors", folder.path().string(),
                                         (bakedAssets().parent_path() / "bake/bake_sound").string());
        return std::system(command.c_str()) == 0 ? "" : readFile(folder / "errors");
    }

    TempFolder folder;
};

TEST_F(SoundBaker, BakesEachVariantAndRefusesAFaultyRecipeByNameAndValue) {
    ASSERT_EQ(bake("length 0.2\nvariants 2\nlayer tone\nsynth 0.1 sine {440|660}\n"), "");
    EXPECT_TRUE(fs::exists(folder / "baked/bleep_1.wav"));
    EXPECT_TRUE(fs::exists(folder / "baked/bleep_2.wav"));

    const std::pair<const char*, const char*> cases[] = {
        {"length 0.2\nlayer a\nsynth 0.1 sine 440\nlowpas 800\n", R"(line 4: "lowpas" is no effect)"},
        {"length 0.2\nlayer a\nsynth 0.1 sine 44000\n", "44000 is not a frequency"},
        {"length 0.2\nlayer a\nsynth 0.1 hum 440\n", R"("hum" is no wave)"},
        {"length 0.2\npeak 0\nlayer a\nsynth 0.1 sine 440\n", "peak 0 is not between"},
        {"length 0.2\nlayer a\nsynth 0.1 sine 440\ngain loud\n", R"("loud" is no value of gain)"},
        {"length 0.2\nvariants 2\nlayer a\nsynth 0.1 sine {440|550|660}\n", "has 3 choices for 2 variants"},
        {"length 0.2\nlayer a steady\nsynth 0.1 pinknoise\n", "does not loop"},
        {"layer a\nsynth 0.1 sine 440\n", "gives no length"},
        // sox itself would take this, but the sound would lose its peaks.
        {"length 0.2\nlayer a\nsynth 0.1 square 440\ngain 20\n", "clipped"},
    };
    for (const auto& [recipe, complaint] : cases)
        EXPECT_THAT(bake(recipe), AllOf(HasSubstr("bleep.txt"), HasSubstr(complaint))) << recipe;
}

}  // namespace
}  // namespace ember
