/*
 * Plays the mixer's voices through a fixed set of OpenAL sources. Each update chooses which voices
 * are heard, frees the sources of the others and then starts or adjusts the chosen ones. Short
 * clips are decoded whole into buffers that are kept for reuse, while long ones are streamed and
 * need an update often enough to stay ahead. The mixer's position matters when a voice starts on a
 * source; after that OpenAL runs on its own clock until the voice is no longer chosen.
 */
#include "engine/audio/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/log.h"

namespace ember {

// Returns indices into `wanted`, the most important first, and never more than `voices` of them.
// The update relies on that limit to find a free source for each new voice.
std::vector<std::size_t> VoiceBudget::choose(std::span<const AudioDevice::Voice> wanted,
                                             const std::function<bool(AudioDevice::VoiceId)>& isSounding) const {
    std::vector<std::size_t> order(wanted.size());
    std::vector<bool> sounding(wanted.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        // Asked once for each voice beforehand, as the sort compares the same voice many times.
        sounding[i] = isSounding(wanted[i].id);
    }
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const auto& x = wanted[a];
        const auto& y = wanted[b];
        if (x.priority != y.priority) return x.priority > y.priority;
        if (x.gain != y.gain) return x.gain > y.gain;
        // Between equals the one already sounding keeps its source, so voices do not cut each
        // other off in turn. The newer id decides last, which makes the order definite.
        if (sounding[a] != sounding[b]) return sounding[a] > sounding[b];
        return x.id > y.id;
    });

    std::vector<std::size_t> heard;
    std::map<const AudioClip::Data*, int> copies;
    for (const std::size_t index : order) {
        if (static_cast<int>(heard.size()) == voices) break;
        const auto& voice = wanted[index];
        // Silent voices are passed over before they count as a copy. With `perClip` at 2, the
        // third audible voice of a clip is skipped and its place goes to the next in order.
        if (voice.gain <= 0 || ++copies[voice.clip.data()] > perClip) continue;
        heard.push_back(index);
    }
    return heard;
}

/// A long clip, decoded a little ahead of where it plays into a few buffers that take turns.
struct Stream {
    static constexpr int bufferCount = 4;
    /// A quarter of a second a buffer, so that a slow frame or two does not run it dry.
    static constexpr float bufferSeconds = 0.25f;

    SndfileHandle file;
    bool loop = false;
    std::array<ALuint, bufferCount> buffers{};
    std::vector<short> chunk;

    Stream(const AudioClip& clip, float position, bool loops) : file(clip.data()->file.c_str()), loop(loops) {
        if (file.error() || file.channels() < 1 || file.channels() > 2)
            throw std::runtime_error("Cannot decode the sound " + clip.data()->file.string());
        // Position 2 s at 44100 Hz is frame 88200. A looping clip wraps it by the length, which is
        // held to at least 1 so that the remainder is defined.
        const auto frames = static_cast<sf_count_t>(position * static_cast<float>(file.samplerate()));
        const sf_count_t length = std::max<sf_count_t>(clip.data()->frames, 1);
        file.seek(loop ? frames % length : std::min(frames, length), SEEK_SET);
        // Whole frames first, then times the channels, so that a chunk never splits a frame: 48000
        // Hz stereo gives 12000 frames, or 24000 samples.
        chunk.resize(static_cast<std::size_t>(bufferSeconds * static_cast<float>(file.samplerate())) *
                     static_cast<std::size_t>(file.channels()));
        // Made last: a constructor that throws runs no destructor, so buffers made before the
        // check above would be left behind.
        alGenBuffers(bufferCount, buffers.data());
    }
    // The buffers must be off their source by now, because OpenAL does not delete a buffer that is
    // still attached.
    ~Stream() { alDeleteBuffers(bufferCount, buffers.data()); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Decodes the next stretch into the buffer; false at the end of a clip that does not loop.
    bool fill(ALuint buffer) {
        const sf_count_t wanted = static_cast<sf_count_t>(chunk.size()) / file.channels();
        sf_count_t got = file.readf(chunk.data(), wanted);
        // Wraps within the buffer, so that the loop has no gap; a clip shorter than the buffer
        // goes round several times.
        while (loop && got < wanted) {
            file.seek(0, SEEK_SET);
            const sf_count_t more = file.readf(chunk.data() + got * file.channels(), wanted - got);
            // Without this a file that yields nothing after the rewind would keep the loop running
            // forever.
            if (more <= 0) break;
            got += more;
        }
        if (got <= 0) return false;
        alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk.data(),
                     static_cast<ALsizei>(got * file.channels() * static_cast<sf_count_t>(sizeof(short))),
                     file.samplerate());
        return true;
    }

    void begin(ALuint source) {
        // A short clip may end before all the buffers are filled; those left over are simply not
        // queued.
        for (const ALuint buffer : buffers)
            if (fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }

    /// Refills what has been played, and starts again if the source ran dry while there is more.
    void keepUp(ALuint source) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        // This depends on the source itself not looping, since OpenAL marks no buffer of a looping
        // source as processed. At the end of the clip the buffers come off and are not queued
        // again, so the queue drains.
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            if (fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
        }
        ALint state = 0, queued = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        // OpenAL stops a source whose queue runs out and does not restart it when buffers are
        // added.
        if (state != AL_PLAYING && queued > 0) alSourcePlay(source);
    }
};

struct OpenAlDevice::State {
    /// Clips longer than this are streamed: the music, which would otherwise stop the game while it decodes.
    static constexpr float streamedAbove = 10;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<ALuint> sources;
    /// Which voice each source plays; 0 for a free one.
    std::vector<VoiceId> playing;
    /// Each source's stream, if what it plays is streamed.
    std::vector<std::unique_ptr<Stream>> streams;
    // Keyed by the address of the clip's data, so copies of a clip share one buffer.
    std::unordered_map<const AudioClip::Data*, ALuint> buffers;

    // Also cleans up after a start that failed halfway. The order matters: sources let go of their
    // buffers before these are deleted, and the context outlives everything made in it.
    ~State() {
        if (context) {
            alSourceStopv(static_cast<ALsizei>(sources.size()), sources.data());
            for (const ALuint source : sources) alSourcei(source, AL_BUFFER, 0);
            streams.clear();
            alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // `attributes` is a list of pairs ended by 0. The sources are all made here, and `sources`,
    // `playing` and `streams` keep the same size, so that one slot number serves all three.
    void start(const std::vector<ALCint>& attributes, int voices) {
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) throw std::runtime_error("OpenAL gives no context");
        sources.resize(static_cast<std::size_t>(voices));
        alGenSources(voices, sources.data());
        if (alGetError() != AL_NO_ERROR) throw std::runtime_error("OpenAL gives too few sources");
        playing.assign(sources.size(), 0);
        streams.resize(sources.size());
        // Relative to the listener and at the default position, the sources sit at the listener's
        // place, so mono clips are not weakened by distance.
        for (const ALuint source : sources) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    ALuint bufferOf(AudioClip clip) {
        if (const auto known = buffers.find(clip.data()); known != buffers.end()) return known->second;
        SndfileHandle file(clip.data()->file.c_str());
        if (file.error() || file.channels() < 1 || file.channels() > 2)
            throw std::runtime_error("Cannot decode the sound " + clip.data()->file.string());
        std::vector<short> samples(static_cast<std::size_t>(clip.data()->frames * file.channels()));
        // Shrinks to what was really decoded, so that no zeros are left at the end.
        samples.resize(static_cast<std::size_t>(file.readf(samples.data(), clip.data()->frames) * file.channels()));
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), file.samplerate());
        return buffers[clip.data()] = buffer;
    }

    /// Starts the voice on a free source.
    void begin(std::size_t slot, const Voice& voice) {
        const ALuint source = sources[slot];
        // Set before anything can throw: a voice whose clip cannot be decoded then counts as
        // playing, and is not tried and logged again at each update.
        playing[slot] = voice.id;
        if (voice.clip.length() > streamedAbove) {
            streams[slot] = std::make_unique<Stream>(voice.clip, voice.position, voice.loop);
            streams[slot]->begin(source);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(voice.clip)));
            // A voice can arrive here midway, after a pause or after others crowded it out, and
            // joins where the mixer's clock has got to.
            alSourcef(source, AL_SEC_OFFSET, voice.position);
        }
        alSourcePlay(source);
    }

    void release(std::size_t slot) {
        alSourceStop(sources[slot]);
        // Detaches a single buffer or a whole queue, which OpenAL allows once the source is
        // stopped. It has to come before the stream deletes its buffers.
        alSourcei(sources[slot], AL_BUFFER, 0);
        streams[slot].reset();
        playing[slot] = 0;
    }
};

OpenAlDevice::OpenAlDevice(std::unique_ptr<State> state, Options options, int sampleRate)
    : state_(std::move(state)), options_(options), sampleRate_(sampleRate) {}

// Defined here because destroying the state needs its complete type.
OpenAlDevice::~OpenAlDevice() = default;

// Gives null instead of throwing when there is no sound, which the mixer accepts as its device.
std::unique_ptr<OpenAlDevice> OpenAlDevice::openOutput(Options options) {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->device) {
        logWarning("There is no sound device; the game goes on silent");
        return nullptr;
    }
    try {
        state->start({ALC_OUTPUT_LIMITER_SOFT, options.limiter ? ALC_TRUE : ALC_FALSE, 0}, options.budget.voices);
    } catch (const std::exception& error) {
        logWarning("{}; the game goes on silent", error.what());
        return nullptr;
    }
    ALCint rate = 0;
    // The output runs at a rate of its own choosing, so it is asked for afterwards.
    alcGetIntegerv(state->device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state), options, rate));
}

// Opens a device that plays to nobody and hands its mix to `render`. Unlike the output, it throws
// on failure. The functions belong to an extension and are therefore looked up at run time.
std::unique_ptr<OpenAlDevice> OpenAlDevice::openLoopback(Options options, int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) throw std::runtime_error("OpenAL has no loopback device");
    const auto openDevice =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto state = std::make_unique<State>();
    state->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    state->device = openDevice(nullptr);
    if (!state->device) throw std::runtime_error("OpenAL cannot open a loopback device");
    state->start({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                  sampleRate, ALC_OUTPUT_LIMITER_SOFT, options.limiter ? ALC_TRUE : ALC_FALSE, 0},
                 options.budget.voices);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(state), options, sampleRate));
}

void OpenAlDevice::update(std::span<const Voice> voices) {
    State& state = *state_;
    const std::vector<std::size_t> heard = options_.budget.choose(
        voices, [&](VoiceId id) { return std::ranges::find(state.playing, id) != state.playing.end(); });

    // Silence what is no longer heard, first, so that its source is free for what is new.
    for (std::size_t slot = 0; slot < state.sources.size(); ++slot) {
        if (state.playing[slot] == 0) continue;
        const bool isHeard =
            std::ranges::any_of(heard, [&](std::size_t i) { return voices[i].id == state.playing[slot]; });
        if (!isHeard) state.release(slot);
    }

    for (const std::size_t index : heard) {
        const Voice& voice = voices[index];
        auto found = std::ranges::find(state.playing, voice.id);
        const bool isNew = found == state.playing.end();
        // There is a free slot: the sources still in use all belong to heard voices, and there are
        // no more of those than sources.
        if (isNew) found = std::ranges::find(state.playing, VoiceId(0));
        const auto slot = static_cast<std::size_t>(found - state.playing.begin());
        const ALuint source = state.sources[slot];
        alSourcef(source, AL_GAIN, voice.gain);
        // OpenAL takes no pitch of zero or below.
        alSourcef(source, AL_PITCH, std::max(voice.pitch, 0.01f));
        // A stream loops as it decodes.
        alSourcei(source, AL_LOOPING, voice.loop && voice.clip.length() <= State::streamedAbove ? AL_TRUE : AL_FALSE);
        if (!isNew) {
            if (state.streams[slot]) state.streams[slot]->keepUp(source);
            continue;
        }
        try {
            state.begin(slot, voice);
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
    }
}

// A voice that the mixer still lists after this starts again at the next update, which decodes the
// clip anew.
void OpenAlDevice::unload(AudioClip clip) {
    State& state = *state_;
    const auto known = state.buffers.find(clip.data());
    if (known == state.buffers.end()) return;
    // The buffer has to come off each source that holds it before it can be deleted.
    for (std::size_t slot = 0; slot < state.sources.size(); ++slot) {
        ALint buffer = 0;
        alGetSourcei(state.sources[slot], AL_BUFFER, &buffer);
        if (static_cast<ALuint>(buffer) == known->second) state.release(slot);
    }
    alDeleteBuffers(1, &known->second);
    state.buffers.erase(known);
}

std::vector<float> OpenAlDevice::render(int frames) {
    if (!state_->renderSamples) throw std::logic_error("Only a loopback device renders");
    // Two floats a frame, to match the stereo float format that the loopback was opened with: 480
    // frames fill 960.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    state_->renderSamples(state_->device, samples.data(), frames);
    return samples;
}

}  // namespace ember
