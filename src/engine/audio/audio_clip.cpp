#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include <map>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

/// A file cut short says more in its header than it holds, or, compressed, gives no end at all.
bool isCutShort(SndfileHandle& sound) {
    std::string log(4096, '\0');
    sound.command(SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
    return sound.frames() == SF_COUNT_MAX || log.find("should be") != std::string::npos;
}

/// The frames that can be decoded, counted by decoding them all.
sf_count_t countFrames(SndfileHandle& sound) {
    std::vector<short> block(static_cast<std::size_t>(16384 * sound.channels()));
    sf_count_t frames = 0;
    while (const sf_count_t read = sound.readf(block.data(), 16384)) frames += read;
    return frames;
}

/// Nothing, for a file that cannot be decoded at all. Either fault is named here, once for each file, as the result is
/// kept.
std::optional<AudioClip::Data> describe(const std::filesystem::path& file) {
    SndfileHandle sound(file.c_str());
    if (sound.error() || sound.frames() <= 0 || sound.channels() < 1 || sound.channels() > 2) {
        logError("The sound {} cannot be decoded ({}): it stays silent", file.string(),
                 sound.error() ? sound.strError() : "it holds no sound that the game plays");
        return std::nullopt;
    }
    sf_count_t frames = sound.frames();
    if (isCutShort(sound)) {
        frames = countFrames(sound);
        logError("The sound {} is cut short: only its first {:.2f} s play", file.string(),
                 static_cast<float>(frames) / static_cast<float>(sound.samplerate()));
        if (frames <= 0) return std::nullopt;
    }
    return AudioClip::Data{file.stem().string(), file,
                           static_cast<float>(frames) / static_cast<float>(sound.samplerate()), frames};
}

}  // namespace

AudioClip findClip(std::string_view path) {
    static std::map<std::filesystem::path, std::optional<AudioClip::Data>> known;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::string name = std::string(path) + extension;
        if (!resources().exists(name)) continue;
        const std::filesystem::path file = resources().path(name);
        if (!known.contains(file)) known.emplace(file, describe(file));
        const auto& data = known.at(file);
        return data ? AudioClip(&*data) : AudioClip();
    }
    return {};
}

AudioClip loadClip(std::string_view path) {
    const AudioClip clip = findClip(path);
    if (!clip) logWarning("There is no sound \"{}\"", path);
    return clip;
}

}  // namespace ember
