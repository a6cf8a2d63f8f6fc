#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"

namespace ember {

/// Which of the voices that want to sound are heard, when there are more than a device should mix.
struct VoiceBudget {
    /// Voices mixed at once.
    int voices = 32;
    /// Copies of one clip mixed at once. Forty towers firing the same loop are no clearer than a few, only louder.
    int perClip = 2;

    /// The indices of the voices that are heard: higher priorities first, then the louder, then those already heard
    /// (cutting one off for its equal would only be heard as a break), then the newer.
    std::vector<std::size_t> choose(std::span<const AudioDevice::Voice> wanted,
                                    const std::function<bool(AudioDevice::VoiceId)>& isSounding) const;
};

/// Plays the mixer's voices through OpenAL Soft, either on the system's output or on a loopback device that sounds
/// nowhere and mixes into memory when asked, so that a test can hear what a player would. Clips are decoded when
/// first played and kept until unloaded. Lives on the main thread, and only one is open at a time.
class OpenAlDevice : public AudioDevice {
public:
    struct Options {
        VoiceBudget budget;
        /// OpenAL Soft's limiter on the output, which keeps a loud moment from clipping.
        bool limiter = true;
    };

    /// The system's output, or null when there is none; the game then runs silent.
    static std::unique_ptr<OpenAlDevice> openOutput(Options options);
    /// A loopback device, stereo at this rate. Throws when OpenAL Soft cannot make one.
    static std::unique_ptr<OpenAlDevice> openLoopback(Options options, int sampleRate = 44100);

    ~OpenAlDevice() override;

    void update(std::span<const Voice> voices) override;
    void unload(AudioClip clip) override;

    /// Loopback only: mixes the next frames, as interleaved left and right samples at full scale ±1.
    std::vector<float> render(int frames);
    int sampleRate() const { return sampleRate_; }

private:
    struct State;

    OpenAlDevice(std::unique_ptr<State> state, Options options, int sampleRate);

    std::unique_ptr<State> state_;
    Options options_;
    int sampleRate_;
};

}  // namespace ember
