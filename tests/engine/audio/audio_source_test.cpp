/*
 * Checks how clips are found and measured, and how sources turn playing clips into voices. The
 * clip tests make real files with the sox command, which must be installed. The source tests use a
 * clip that only claims to last one second, and let engine time pass to see positions, endings and
 * gains. Where gains matter, a recording device stands in for the sound hardware and keeps the
 * voices of the latest frame.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "support/test_engine.h"
#include "support/throws.h"

namespace ember {
namespace {

// Clips are made from a pointer to this description, so it lives at namespace scope, where it
// outlasts every source.
const AudioClip::Data oneSecond{"beep", "beep.wav", 1};

// Copies the voices out of the span, so that a test can read them after the frame has ended.
struct RecordingDevice : AudioDevice {
    void update(std::span<const Voice> now) override { voices.assign(now.begin(), now.end()); }
    void unload(AudioClip) override {}

    std::vector<Voice> voices;
};

TEST(AudioClip, IsFoundByResourcePathAndKnowsItsLengthUndecoded) {
    const TempFolder folder;
    makeFolder(folder / "sound");
    const auto command =
        fmt::format("sox -n -r 22050 -c 1 '{}' synth 0.5 sine 440", (folder / "sound/tone.ogg").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    writeFile(folder / "sound/broken.wav", "RIFF....WAVEfmt ");
    const Resources assets(folder.path());

    const AudioClip tone = findClip("sound/tone");
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone.name(), "tone");
    EXPECT_NEAR(tone.length(), 0.5f, 0.001f);
    EXPECT_EQ(findClip("sound/tone"), tone) << "described once";
    EXPECT_FALSE(findClip("sound/absent"));
    EXPECT_FALSE(loadClip("sound/absent"));
    EXPECT_TRUE(logWatch().saw("sound/absent"));
}

TEST(AudioClip, OneThatCannotBeDecodedWholeIsNamedOnceAndPlaysWhatItHas) {
    const TempFolder folder;
    makeFolder(folder / "sound");
    for (const char* kind : {"wav", "ogg"}) {
        const auto command =
            fmt::format("sox -n -r 22050 -c 1 '{}' synth 8 whitenoise", (folder / "whole.").string() + kind);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string whole = readFile(folder / (std::string("whole.") + kind));
        // Half of an 8 s file holds about 4 s of sound, hence the loose bounds of 1 and 7 s below.
        // The first 20 bytes alone give no playable clip.
        writeFile(folder / (std::string("sound/cut.") + kind), whole.substr(0, whole.size() / 2));
        writeFile(folder / (std::string("sound/header.") + kind), whole.substr(0, 20));
    }
    const Resources assets(folder.path());

    for (const char* name : {"cut", "header"}) {
        for (const char* kind : {"wav", "ogg"}) {
            const std::string path = fmt::format("sound/{}", name);
            SCOPED_TRACE(path + "." + kind);
            // Both kinds share one resource path and the wav is found first, so it has to go
            // before the ogg can be reached.
            if (std::string_view(kind) == "ogg") std::filesystem::remove(folder / (path + ".wav"));
            const AudioClip clip = findClip(path);
            // The second lookup would log the error again if the outcome of the first were not
            // remembered.
            findClip(path);
            const auto named = std::ranges::count_if(logWatch().errors(), [&](const std::string& line) {
                return line.find(std::string(name) + "." + kind) != std::string::npos;
            });
            EXPECT_EQ(named, 1);
            if (std::string_view(name) == "cut") {
                ASSERT_TRUE(clip);
                EXPECT_GT(clip.length(), 1);
                EXPECT_LT(clip.length(), 7);
            } else {
                EXPECT_FALSE(clip);
            }
        }
    }
    EXPECT_TRUE(logWatch().takeErrors("cut short") && logWatch().takeErrors("cannot be decoded"));
}

TEST(AudioSource, AClipTakesItsRealTimeWithoutADevice) {
    TestEngine game;
    // Stopped game time must not hold the sound back. The clip plays 0.6 s, stands still through
    // the 5 s pause, reaches 0.9 s after resuming, and ends within the last 0.2 s.
    gameTime().scale = 0;
    auto& source = createObject("source").add<AudioSource>(AudioClip(&oneSecond));
    source.play();
    game.wait(0.6f);
    source.pause();
    game.wait(5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.position(), 0.6f, 1e-3f);

    source.resume();
    game.wait(0.3f);
    EXPECT_TRUE(source.isPlaying());
    game.wait(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.position(), 0);
}

TEST(AudioSource, PitchSetsThePaceStopStartsOverAndOneShotsGoTheirOwnWay) {
    TestEngine game;
    auto& source = createObject("source").add<AudioSource>(AudioClip(&oneSecond));
    source.pitch = 2;
    source.play();
    game.wait(0.2f);
    EXPECT_NEAR(source.position(), 0.4f, 1e-3f);
    source.playOneShot(source.clip);
    // At pitch 2 the clip lasts 0.5 s and ends in this wait, while the one-shot, started 0.2 s
    // later, is only at 0.6. It too keeps the doubled pace, so another 0.2 s finishes it.
    game.wait(0.3f);
    EXPECT_TRUE(source.isPlaying()) << "the one-shot goes on after the clip";
    EXPECT_EQ(source.position(), 0);
    game.wait(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.pitch = 1;
    source.play();
    game.wait(0.4f);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    game.wait(0.1f);
    // A stopped source forgets its position: going on from the stop would give 0.5 here.
    EXPECT_NEAR(source.position(), 0.1f, 1e-3f);
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THROW(mixer().setParameter("masterVolume", 0), std::invalid_argument);
}

TEST(AudioSource, TheDeviceHearsEachVoiceAtItsGroupsVolumeUntilTheSourceGoes) {
    RecordingDevice device;
    TestEngine game({.audio = &device});
    mixer().setParameter("soundVolume", -20);
    mixer().setParameter("musicVolume", Mixer::silenceDecibels);
    auto& source = createObject("source").add<AudioSource>(AudioClip(&oneSecond), 0.5f);
    source.loop = true;
    source.play();
    source.playOneShot(source.clip, 0.5f);
    game.frame();
    ASSERT_EQ(device.voices.size(), 2u);
    // The one-shot comes after the main clip. Its gain is source volume times its own volume times
    // the group's -20 dB: 0.5 * 0.5 * 0.1 = 0.025.
    EXPECT_FLOAT_EQ(device.voices[1].gain, 0.025f);

    source.group = MixerGroup::Music;
    game.wait(3);
    // The one-shot has ended, but the looping clip is still handed to the device although its
    // group is silent, with a gain of exactly 0.
    ASSERT_EQ(device.voices.size(), 1u);
    EXPECT_EQ(device.voices[0].gain, 0);

    source.object().destroy();
    game.frames(2);
    EXPECT_TRUE(device.voices.empty());
}

TEST(AudioSource, AnAnnouncerDucksWhatIsBelowItsPriorityWhileItSpeaks) {
    RecordingDevice device;
    TestEngine game({.audio = &device});
    auto& battle = createObject("battle").add<AudioSource>(AudioClip(&oneSecond));
    auto& button = createObject("button").add<AudioSource>(AudioClip(&oneSecond));
    auto& voice = createObject("voice").add<AudioSource>(AudioClip(&oneSecond));
    battle.loop = true;
    button.priority = voice.priority = 100;
    voice.ducking = 12;
    battle.play();
    button.play();
    voice.play();
    // Runs a frame before reading, so each call also moves time on. Voices are indexed in the
    // order in which the sources were started.
    const auto gainOf = [&](const AudioSource& source) {
        game.frame();
        return device.voices[static_cast<std::size_t>(&source == &battle ? 0 : &source == &button ? 1 : 2)].gain;
    };

    EXPECT_GT(gainOf(battle), 0.5f);  // it does not step down at once
    game.wait(0.3f);
    // 12 dB down is a gain of about 0.25. The button shares the announcer's priority of 100, so it
    // is not ducked.
    EXPECT_NEAR(gainOf(battle), std::pow(10.0f, -12.0f / 20), 1e-3f);
    EXPECT_EQ(gainOf(button), 1);
    EXPECT_EQ(gainOf(voice), 1);

    game.wait(2);
    EXPECT_EQ(gainOf(battle), 1);
}

}  // namespace
}  // namespace ember
