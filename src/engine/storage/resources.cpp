/*
 * Names are checked as text before they are joined to the assets folder; the reading methods all
 * go through `path`, which throws for a bad name, while `exists` just answers false.
 */
#include "engine/storage/resources.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/files.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// An absolute name would replace the folder when joined, and a null character would cut the path
// short in system calls. Only a whole ".." part is refused: "a..b" passes, "data/../x" does not.
bool staysInside(std::string_view name) {
    const fs::path path(name);
    return path.is_relative() && name.find('\0') == name.npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path Resources::path(std::string_view name) const {
    if (!staysInside(name)) throw std::invalid_argument(fmt::format("\"{}\" lies outside the assets folder", name));
    return folder_ / name;
}

bool Resources::exists(std::string_view name) const {
    std::error_code error;
    return staysInside(name) && fs::is_regular_file(folder_ / name, error);
}

std::string Resources::text(std::string_view name) const {
    return readFile(path(name));
}

std::vector<std::uint8_t> Resources::bytes(std::string_view name) const {
    const std::string content = text(name);
    return {content.begin(), content.end()};
}

TextAsset Resources::textAsset(std::string_view name) const {
    return {fs::path(name).stem(), text(name), std::string(name)};
}

std::vector<std::string> Resources::list(std::string_view folderName, std::string_view extension) const {
    std::vector<std::string> names;
    // `listFiles` throws for a missing folder, so that case is answered here.
    if (!fs::is_directory(path(folderName))) return names;
    for (const auto& file : listFiles(path(folderName), extension))
        names.push_back(fs::path(folderName) / file.filename());
    return names;
}

}  // namespace ember
