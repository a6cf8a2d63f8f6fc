/*
 * Loads the texts of the chosen language and looks them up by key. What the chosen table lacks is
 * filled in from the English one at loading, and a key that neither has is shown itself.
 * Right-to-left texts are shaped while they are loaded, so a lookup returns them ready to show.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "core/data_manager.h"
#include "engine/base/log.h"
#include "engine/format/xml.h"
#include "engine/storage/store.h"
#include "engine/text/shaper.h"
#include "engine/text/text_layout.h"

namespace ember {
namespace {

// The first of two entries with the same name is kept, and so are texts that are already in
// `texts`.
void readTexts(const TextAsset& table, OrderedMap<std::string, std::string>& texts, bool isRightToLeft) {
    const pugi::xml_document document = parseXml(table.text(), table.name());
    for (const pugi::xml_node entry : elementsNamed(document, "string")) {
        const std::string text = textOf(entry);
        texts.try_emplace(requiredAttribute(entry, "name"),
                          isRightToLeft ? DataManager::ConvertLanguageText(text) : text);
    }
}

/// With its file, where it was read from one.
std::string nameOf(const TextAsset& table) {
    return table.path().empty() ? table.name() : fmt::format("{} ({})", table.name(), table.path());
}

}  // namespace

void DataManager::LoadLanguages() {
    // Without this, the texts of the language shown before would stay, as reading never replaces a
    // key.
    Dictionary_Languages.clear();
    if (xmlLanguage.empty()) throw std::logic_error("There is no language table");

    const std::string language = store().getString(DataManagerDefine::STR_LANGUAGE_SELECTED, "English");
    const auto match = std::ranges::find(xmlLanguage, language, &TextAsset::name);
    // A stored language that has no table falls back to the first table, which the check above has
    // made sure of.
    const TextAsset& table = match != xmlLanguage.end() ? *match : xmlLanguage.front();
    isConvertLanguageText = language == "Arab" || language == "Farsi";
    // Persian has digits of its own; the Arabic table's texts are shaped into Arabic-Indic ones, and so is every
    // number that the game shows beside them.
    setShownDigits(language == "Farsi" ? U'\u06F0' : language == "Arab" ? U'\u0660' : U'0');

    // Set before the table is parsed, so that a failure at startup is reported under its name.
    startingWith_ = table.name();
    languageTable_ = table;
    textsMissing_.clear();
    readTexts(table, Dictionary_Languages, isConvertLanguageText);

    const auto english = std::ranges::find(xmlLanguage, "English", &TextAsset::name);
    if (english == xmlLanguage.end() || english->name() == table.name()) return;
    OrderedMap<std::string, std::string> inEnglish;
    // Read apart from the others, so that the loop below can tell which keys were lacking.
    readTexts(*english, inEnglish, false);
    std::vector<std::string> lacking;
    for (const auto& [key, text] : inEnglish)
        if (Dictionary_Languages.try_emplace(key, text).second) lacking.push_back(key);
    if (!lacking.empty())
        logWarning("The language table {} lacks these texts, which are shown in English: {}", nameOf(table),
                   fmt::join(lacking, ", "));
}

// The result is a reference, so a missing key needs a stored text to refer to. Storing it also
// limits the warning to one for each key until the next `LoadLanguages`, which clears both maps
// and so ends the references given out before.
const std::string& DataManager::languageText(std::string_view key) {
    if (const std::string* text = findIn(Dictionary_Languages, key)) return *text;
    if (const auto known = textsMissing_.find(key); known != textsMissing_.end()) return known->second;
    const bool isEnglish = languageTable_ && languageTable_.name() == "English";
    logWarning("The language table {} has no text {}{}, so the key is shown in its place",
               languageTable_ ? nameOf(languageTable_) : "(none)", key, isEnglish ? "" : ", nor has English");
    return textsMissing_.emplace(key, key).first->second;
}

std::string DataManager::ConvertLanguageText(std::string_view txtValue) {
    return shapeRightToLeft(txtValue);
}

// Works on UTF-8 from the end, one code point at a time, so that the bytes within each stay in
// order: "aé", the bytes 61 C3 A9, becomes "éa", C3 A9 61. Reversing single bytes would break é.
std::string DataManager::ReverseString(std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::string reversed;
    while (!text.empty()) {
        // The test of `start` ends the walk at the front when the text begins with continuation
        // bytes.
        std::size_t start = text.size() - 1;
        while (start > 0 && continuesCharacter(text[start])) --start;
        reversed += text.substr(start);
        text = text.substr(0, start);
    }
    return reversed;
}

}  // namespace ember
