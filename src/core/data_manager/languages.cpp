#include <algorithm>

#include "core/data_manager.h"
#include "engine/format/xml.h"
#include "engine/storage/store.h"
#include "engine/text/shaper.h"
#include "engine/text/text_layout.h"

namespace ember {

void DataManager::LoadLanguages() {
    Dictionary_Languages.clear();
    if (xmlLanguage.empty()) throw std::logic_error("There is no language table");

    const std::string language = store().getString(DataManagerDefine::STR_LANGUAGE_SELECTED, "English");
    const auto match = std::ranges::find(xmlLanguage, language, &TextAsset::name);
    const TextAsset& table = match != xmlLanguage.end() ? *match : xmlLanguage.front();
    isConvertLanguageText = language == "Arab" || language == "Farsi";
    // Persian has digits of its own; the Arabic table's texts are shaped into Arabic-Indic ones, and so is every
    // number that the game shows beside them.
    setShownDigits(language == "Farsi" ? U'\u06F0' : language == "Arab" ? U'\u0660' : U'0');

    startingWith_ = table.name();
    const pugi::xml_document document = parseXml(table.text(), table.name());
    for (const pugi::xml_node entry : elementsNamed(document, "string")) {
        const std::string text = textOf(entry);
        Dictionary_Languages.try_emplace(requiredAttribute(entry, "name"),
                                         isConvertLanguageText ? ConvertLanguageText(text) : text);
    }
}

std::string DataManager::ConvertLanguageText(std::string_view txtValue) {
    return shapeRightToLeft(txtValue);
}

std::string DataManager::ReverseString(std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::string reversed;
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && continuesCharacter(text[start])) --start;
        reversed += text.substr(start);
        text = text.substr(0, start);
    }
    return reversed;
}

}  // namespace ember
