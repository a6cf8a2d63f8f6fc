#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/current.h"
#include "engine/storage/text_asset.h"

namespace ember {

/// The shipped files, by names such as "data/Price.xml". No name leads out of the assets folder, and every error names
/// the file.
class Resources : public Current<Resources> {
public:
    explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    /// Where the file is or would be. Throws for an absolute name and for one that steps up with "..".
    std::filesystem::path path(std::string_view name) const;
    bool exists(std::string_view name) const;

    std::string text(std::string_view name) const;
    std::vector<std::uint8_t> bytes(std::string_view name) const;
    TextAsset textAsset(std::string_view name) const;

    /// The full names of a folder's files with an extension such as ".xml", sorted; none when there is no such folder.
    std::vector<std::string> list(std::string_view folderName, std::string_view extension) const;

private:
    std::filesystem::path folder_;
};

inline Resources& resources() {
    return Resources::current();
}

}  // namespace ember
