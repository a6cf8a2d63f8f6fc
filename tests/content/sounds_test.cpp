/*
 * Checks that the sounds which the sources and data ask for are baked, and that the baked files
 * have no audible faults. Names are found in two ways: by searching the text for quoted paths, and
 * by opening scenes and reading the log for sounds that were not found. For the faults, sox
 * decodes a file to plain samples and one function judges them, for the baked assets as well as
 * for what the baker makes during the tests. The fixture at the end runs the baker on small
 * recipes and scripts in a temporary folder, both good and faulty ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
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
    // Only the folder before the first slash is searched: "voice/{}/{}" looks below "voice".
    const fs::path top = bakedAssets() / stem.substr(0, stem.find('/'));
    // Each placeholder becomes "[^/]+", which stands for one or more characters within a single
    // folder level. "voice/{}/{}" thus fits voice/German/sold.wav, but not a file one folder
    // deeper.
    const std::regex pattern(std::regex_replace(stem, std::regex(R"(\{[^}]*\})"), "[^/]+") + R"(\.(wav|ogg))");
    // The directory iterator throws if the folder does not exist, so that case is answered here as
    // no match.
    if (!fs::is_directory(top)) return false;
    for (const auto& file : fs::recursive_directory_iterator(top))
        if (std::regex_match(fs::relative(file.path(), bakedAssets()).generic_string(), pattern)) return true;
    return false;
}

/// The samples of a sound file at full scale ±1, as sox decodes them.
std::vector<float> samplesOf(const fs::path& sound) {
    const TempFolder folder;
    // The output is raw 16-bit mono without a header, so two bytes make one sample and a stereo
    // file is mixed down first.
    const auto command =
        fmt::format("sox '{}' -t raw -e signed -b 16 -c 1 '{}'", sound.string(), (folder / "samples").string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("sox cannot read " + sound.string());
    const std::string bytes = readFile(folder / "samples");
    std::vector<float> samples(bytes.size() / 2);
    // The bytes are copied out because a char buffer may not be read through an int16_t pointer.
    // Dividing by 32768 takes -32768 to exactly -1 and 32767 to just below 1.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + 2 * i, 2);
        samples[i] = static_cast<float>(sample) / 32768;
    }
    return samples;
}

/// What a listener would hear as a fault: a peak above -1 dBFS, a one-shot that starts or stops off silence, or a loop
/// whose end steps to its start further than its samples step on average. Empty for none.
std::string faultOf(const std::vector<float>& samples, bool isLoop) {
    // A step needs two samples, and the average below divides by their number less one.
    if (samples.size() < 2) return "it is empty";
    float peak = 0, stepping = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        if (i > 0) stepping += std::abs(samples[i] - samples[i - 1]);
    }
    stepping /= static_cast<float>(samples.size() - 1);
    const float seam = std::abs(samples.back() - samples.front());
    // 0.8913 is about 10^(-1/20), the amplitude at -1 dBFS. The checks run in this order and only
    // the first fault found is returned.
    if (peak > 0.8913f) return fmt::format("it peaks at {:.2f} dBFS", 20 * std::log10(peak));
    // With an average step of 0.01, a seam of 0.05 is a fault and one of 0.03 is not. Silence has
    // a seam and an average of 0, which fails the comparison, so the message never divides by
    // zero.
    if (isLoop && seam > 4 * stepping)
        return fmt::format("its seam steps {}, {:.0f} times the average", seam, seam / stepping);
    // A loop may begin and end in the middle of a wave, so only a one-shot has to be near zero at
    // both ends.
    if (!isLoop && std::max(std::abs(samples.front()), std::abs(samples.back())) > 0.01f) return "it clicks at an end";
    return "";
}

TEST(Sounds, EveryClipThatTheCodeOrTheDataNamesIsBaked) {
    TestEngine engine;
    // The whole quoted string must consist of word characters, slashes, braces and colons, so a
    // path with a file extension is not taken for a clip.
    const std::regex name(R"x("((?:sound|voice|Music)/[\w/{}:]+)")x");
    int checked = 0;
    for (const char* folder : {"src", "assets/data", "assets/levels"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / folder)) {
            if (!file.is_regular_file()) continue;
            const std::string text = readFile(file);
            // The counter goes up with each match, so a clip named in three places counts three
            // times.
            for (std::sregex_iterator match(text.begin(), text.end(), name), end; match != end; ++match, ++checked) {
                const std::string clip = (*match)[1];
                const bool isComposed = clip.find('{') != std::string::npos;
                EXPECT_TRUE(isComposed ? fitsSomeClip(clip) : isBaked(clip)) << clip << " in " << file.path();
            }
        }
    }
    // If the pattern no longer fitted how names are written, nothing would be checked and the loop
    // would pass; this floor makes that fail.
    EXPECT_GT(checked, 60);
}

TEST(Sounds, EveryVoiceIsSpokenInEachVoiceLanguage) {
    TestEngine engine;
    for (const char* line : {"next_wave", "upgrading", "sold", "upgrade_complete", "construction_complete", "hellfire"})
        for (const char* language : {"English", "German", "Russian"})
            EXPECT_TRUE(findClip(fmt::format("voice/{}/{}", language, line))) << language << " " << line;
}

TEST(Sounds, EveryTrackOfThePlaylistIsThere) {
    TestEngine engine;
    for (int track = 1; track <= EngineAudio::MAX_TRACK_COUNT; ++track)
        EXPECT_TRUE(findClip(fmt::format("Music/track{:02}", track))) << track;
}

TEST(Sounds, EverySceneFindsTheClipsItAsksFor) {
    TestGame game;
    game.data();
    std::vector<std::string> scenes = world().sceneNames();
    // The levels are left out of the round, and Level 01 is opened alone after it.
    std::erase_if(scenes, [](const std::string& scene) { return scene.starts_with("Level "); });
    for (const std::string& scene : scenes) game.openScene(scene);
    game.openLevel("Level 01");

    // A sound asked for and not found shows up only as a line in the log, so the names are read
    // back from there. The set reports a clip once, however often it was asked for.
    const std::regex missing(R"x(There is no sound "([^"]+)")x");
    std::set<std::string> names;
    for (const std::string& line : logWatch().lines())
        if (std::smatch match; std::regex_search(line, match, missing)) names.insert(match[1]);
    for (const std::string& clip : names) ADD_FAILURE() << "There is no sound " << clip;
}

TEST(Sounds, NoneClipsOrClicksAndNoLoopHasASeam) {
    int checked = 0;
    for (const char* folder : {"sound", "voice"}) {
        for (const auto& file : fs::recursive_directory_iterator(bakedAssets() / folder)) {
            if (!file.is_regular_file()) continue;
            // The name without its extension decides which rule applies, so a loop has to end in
            // "_loop" to be judged by its seam.
            const bool isLoop = file.path().stem().string().ends_with("_loop");
            EXPECT_EQ(faultOf(samplesOf(file.path()), isLoop), "") << file.path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 90);
}

class SoundBaker : public testing::Test {
protected:
    /// Bakes a recipe. Returns the baker's complaint, which is empty if it succeeded.
    std::string bake(std::string_view recipe) {
        std::ofstream(folder / "bleep.txt") << recipe;
        // The baker runs inside the folder, so the recipe, the output and the error file go by
        // relative names.
        const auto command = fmt::format("cd '{}' && '{}' effect bleep.txt baked 2>errors", folder.path().string(),
                                         (bakedAssets().parent_path() / "bake/bake_sound").string());
        return std::system(command.c_str()) == 0 ? "" : readFile(folder / "errors");
    }

    TempFolder folder;
};

TEST_F(SoundBaker, FoldsALoopIntoItselfAndFadesTheEndsOfAOneShot) {
    // Drive leaves an offset behind, and a tone cut off in the middle of a wave would click.
    ASSERT_EQ(bake("length 0.8\nloop\nlayer engine steady\nsynth 1 sawtooth 95\ntremolo 47.5 60\nlowpass 900\n"
                   "overdrive 6\nlayer knock repeat 4 every 0.2\nsynth 0.3 sine 80\n"),
              "");
    // Each result is judged before the next bake, since both recipes write to the same bleep.wav.
    EXPECT_EQ(faultOf(samplesOf(folder / "baked/bleep.wav"), true), "");
    ASSERT_EQ(bake("length 0.2\nlayer tone\nsynth 1 sine 440\n"), "");
    EXPECT_EQ(faultOf(samplesOf(folder / "baked/bleep.wav"), false), "");
}

TEST_F(SoundBaker, BakesEachVariantAndRefusesAFaultyRecipeByNameAndValue) {
    // The braces hold one choice for each variant, and the files are numbered from 1.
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
    // A bake that succeeds returns an empty string, which contains neither text, so a flaw that
    // slips through fails here.
    for (const auto& [recipe, complaint] : cases)
        EXPECT_THAT(bake(recipe), AllOf(HasSubstr("bleep.txt"), HasSubstr(complaint))) << recipe;
}

TEST_F(SoundBaker, SpeaksEachLineOverTheRadioAndRefusesAFaultyScriptByName) {
    const auto speak = [&](std::string_view lines, std::string_view radio) {
        std::ofstream(folder / "Lines.txt") << lines;
        std::ofstream(folder / "radio.txt") << radio;
        const auto command =
            fmt::format("cd '{}' && '{}' voices Lines.txt radio.txt spoken 2>errors", folder.path().string(),
                        (bakedAssets().parent_path() / "bake/bake_sound").string());
        return std::system(command.c_str()) == 0 ? "" : readFile(folder / "errors");
    };
    ASSERT_EQ(speak("voice en-gb\nsay ready Ready.\n", "band 300 3000\n"), "");
    // The word after "say" becomes the file's name: "ready" gives ready.wav.
    const std::vector<float> spoken = samplesOf(folder / "spoken/ready.wav");
    EXPECT_EQ(faultOf(spoken, false), "");
    // More than 22050 samples, which is half a second at 44100 samples a second.
    EXPECT_GT(spoken.size(), 44100u / 2);

    EXPECT_THAT(speak("voice en-gb\nshout ready Ready.\n", ""), AllOf(HasSubstr("Lines.txt"), HasSubstr("\"shout\"")));
    // The script is sound here and the band is not: its upper end of 100 lies below its lower end
    // of 300, so the complaint must name the radio file instead.
    EXPECT_THAT(speak("voice en-gb\nsay ready Ready.\n", "band 300 100\n"),
                AllOf(HasSubstr("radio.txt"), HasSubstr("100 is not between")));
}

}  // namespace
}  // namespace ember
