#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include <map>

#include "engine/base/log.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

AudioClip::Data describe(const std::filesystem::path& file) {
    const SndfileHandle sound(file.c_str());
    if (sound.error() || sound.frames() <= 0) throw std::runtime_error("Cannot read the sound " + file.string());
    return {file.stem().string(), file, static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate())};
}

}  // namespace

AudioClip findClip(std::string_view path) {
    static std::map<std::filesystem::path, AudioClip::Data> known;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::string name = std::string(path) + extension;
        if (!resources().exists(name)) continue;
        const std::filesystem::path file = resources().path(name);
        if (!known.contains(file)) known.emplace(file, describe(file));
        return AudioClip(&known.at(file));
    }
    return {};
}

AudioClip loadClip(std::string_view path) {
    const AudioClip clip = findClip(path);
    if (!clip) logWarning("There is no sound \"{}\"", path);
    return clip;
}

}  // namespace ember
