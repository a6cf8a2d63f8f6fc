#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_device.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "support/test_battle.h"
#include "towers/tower.h"

namespace ember {
namespace {

constexpr std::array towerKinds{"TOWER_MACHINE_GUN", "TOWER_LAZER",    "TOWER_FLAMETHROWER",    "TOWER_NITROGEN",
                                "TOWER_LIGHTNING",   "TOWER_HOWITZER", "TOWER_ROCKET_LAUNCHER", "TOWER_TORNADO"};

/// A stretch of the mix, as interleaved stereo samples at full scale ±1.
struct Heard {
    std::vector<float> samples;

    float peak() const {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    /// The power, in dBFS.
    float loudness() const {
        double sum = 0;
        for (const float sample : samples) sum += double(sample) * sample;
        return 10 * static_cast<float>(std::log10(std::max(sum / double(samples.size()), 1e-12)));
    }
};

/// A battle heard through OpenAL Soft's loopback device, without its limiter, so that what is measured is the mix
/// itself. Each frame renders as much sound as the frame lasts. Only one can be open at a time.
class Battlefield {
public:
    Heard listen(float seconds) {
        Heard heard;
        const int samplesPerFrame = static_cast<int>(std::lround(battle.frameSeconds * device->sampleRate()));
        for (float played = 0; played < seconds; played += battle.frameSeconds) {
            battle.frame();
            const std::vector<float> samples = device->render(samplesPerFrame);
            heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    /// Forty towers of every kind along both sides of the road, and enemies that do not die in front of them.
    void openFire() {
        for (std::size_t column = 0; column < 20; ++column) {
            const float x = -28.5f + 3 * static_cast<float>(column);
            battle.build(towerKinds[(2 * column) % towerKinds.size()], {x, 4});
            battle.build(towerKinds[(2 * column + 1) % towerKinds.size()], {x, -4});
        }
        battle.startClock();
        for (float x = -30; x <= 20; x += 5) {
            battle.spawn("Tank", x);
            battle.spawn("Bomber", x);
        }
        listen(2);
    }

    int towersFiring() const {
        int firing = 0;
        for (const auto& object : world().objects())
            if (const Tower* tower = object->find<Tower>(); tower && tower->isBeginAttack) ++firing;
        return firing;
    }

    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::openLoopback({.limiter = false});
    TestBattle battle{{.enemies = enemyItem("Tank", "<health>100000000</health><velosity>1</velosity>") +
                                  enemyItem("Bomber", "<health>100000000</health><velosity>1</velosity>",
                                            PATH_TYPE::AIR, UNIT_TYPE::AIR),
                       .machine = {.audio = device.get()}}};
    EngineAudio& audio = *Managers::engineAudio;
};

/// A track of the playlist, or without one baked, any clip that stands in for it.
AudioClip track() {
    const AudioClip track = findClip("Music/track01");
    return track ? track : findClip("sound/laser_loop");
}

struct Announced {
    Heard before, during;
};

/// Three seconds of forty towers firing over the music, and then the announcer's line over them at that volume.
Announced announceOverFire(float voiceVolume) {
    Battlefield field;
    field.audio.MusicFx->play(track());
    field.audio.MusicFx->loop = true;
    field.openFire();
    EXPECT_GE(field.towersFiring(), 36);
    Announced heard{field.listen(3)};
    field.audio.VoiceFx->volume = voiceVolume;
    field.audio.playVoice(field.audio.VOICE_NEXT_WAVE);
    heard.during = field.listen(field.audio.VOICE_NEXT_WAVE.length() - 0.2f);
    return heard;
}

TEST(BattleMix, FortyTowersFiringDoNotClipNorDrownTheAnnouncer) {
    const Announced spoken = announceOverFire(1);
    // The same moment again, with the line at volume 0, is the battle and the music; the difference is the voice.
    const Announced battle = announceOverFire(0);
    ASSERT_EQ(spoken.before.samples, battle.before.samples);
    Heard voice = spoken.during;
    for (std::size_t i = 0; i < voice.samples.size(); ++i) voice.samples[i] -= battle.during.samples[i];

    EXPECT_GT(battle.before.loudness(), -30);
    EXPECT_LT(battle.before.peak(), 1);
    EXPECT_LT(spoken.during.peak(), 1);
    EXPECT_GT(voice.loudness(), battle.during.loudness() + 6);
}

/// Two seconds of the battle with the options' sliders at these values, and a tune on the music's group.
Heard hearWithSliders(float sound, float music) {
    Battlefield field;
    auto& tune = createObject("Tune").add<AudioSource>(track());
    tune.group = MixerGroup::Music;
    tune.loop = true;
    tune.play();
    field.audio.SliderSound->setValue(sound);
    field.audio.SliderMusic->setValue(music);
    field.openFire();
    return field.listen(2);
}

TEST(BattleMix, EachSliderTurnsItsOwnGroupDown) {
    const float effects = hearWithSliders(1, 0).loudness();
    const float music = hearWithSliders(0, 1).loudness();
    EXPECT_GT(effects, -30);
    EXPECT_GT(music, -30);
    // The same moments again, with one slider at 0.5, which is 20 ln 0.5 = -13.9 dB.
    EXPECT_NEAR(hearWithSliders(0.5f, 0).loudness() - effects, -13.9, 0.3);
    EXPECT_NEAR(hearWithSliders(0, 0.5f).loudness() - music, -13.9, 0.3);
    EXPECT_LT(hearWithSliders(0, 0).loudness(), -90);
}

}  // namespace
}  // namespace ember
