#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ember {

/// A sound file, known by name and length without being decoded. Cheap to copy; a default one is no clip.
class AudioClip {
public:
    struct Data {
        /// The last word of the resource path.
        std::string name;
        std::filesystem::path file;
        float seconds = 0;
        /// What can be decoded, which for a file cut short is less than its header says.
        std::int64_t frames = 0;
    };

    AudioClip() = default;
    explicit AudioClip(const Data* data) : data_(data) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view name() const { return data_ ? std::string_view(data_->name) : ""; }
    /// In seconds; 0 for no clip.
    float length() const { return data_ ? data_->seconds : 0; }
    const Data* data() const { return data_; }

private:
    const Data* data_ = nullptr;
};

/// The clip at a resource path, which is written without its extension; no clip when there is none.
AudioClip findClip(std::string_view path);
/// The same for a clip that must exist.
AudioClip loadClip(std::string_view path);

}  // namespace ember
