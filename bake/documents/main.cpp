// usage: bake_documents ASSETS BAKED

#include <fmt/core.h>

#include <set>

#include "engine/format/json.h"
#include "engine/format/xml.h"
#include "engine/storage/files.h"
#include "services/settings.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

/// The game refuses a repeated item, and would pass over a repeated text in silence.
void checkNamesAreUnique(const pugi::xml_document& document, const fs::path& file) {
    // The views point into the document's own text, which outlives the set.
    std::set<std::string_view> names;
    for (const pugi::xml_node entry : childElements(document.document_element()))
        if (const auto name = entry.attribute("name"); name && !names.insert(name.value()).second)
            throw std::invalid_argument(fmt::format("{} repeats the name \"{}\"", file.string(), name.value()));
}

// The text is written exactly as it was read, since the parsed tree serves only the check. A file
// that repeats a name throws before its copy is written.
void copyDocuments(const fs::path& from, const fs::path& to) {
    makeFolder(to);
    for (const auto& file : listFiles(from, ".xml")) {
        const std::string text = readFile(file);
        checkNamesAreUnique(parseXml(text, file.string()), file);
        writeFile(to / file.filename(), text);
    }
}

void bake(const fs::path& assets, const fs::path& baked) {
    copyDocuments(assets / "data", baked / "data");
    copyDocuments(assets / "lang", baked / "lang");

    // Settings parses the text before the copy is written, and then supplies the digest for the
    // loop below.
    const std::string settingsText = readFile(assets / "settings.json");
    const Settings settings(settingsText);
    writeFile(baked / "settings.json", settingsText);

    Json digests;
    // The digests are taken from the baked copies, so the data must be copied first. The key is
    // the file name without its extension: "units.xml" is listed as "units".
    for (const auto& file : listFiles(baked / "data", ".xml"))
        digests[file.stem().string()] = settings.digest.digestOf(readFile(file));
    writeFile(baked / "digests.json", digests.dump(2) + '\n');
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) try {
    // argc counts the program's own name, so two arguments make 3.
    if (argc != 3) throw std::invalid_argument("usage: bake_documents ASSETS BAKED");
    ember::bake(argv[1], argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
