#include "core/texts.h"

#include "core/data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace ember {

const std::string& localized(std::string_view key) {
    const std::string* text = findIn(DataManager::instance().Dictionary_Languages, key);
    if (!text) throw std::out_of_range(fmt::format("The language has no text \"{}\"", key));
    return *text;
}

void applyFontShadow(Label& label) {
    for (Shadow* shadow : label.object().findAll<Shadow>())
        shadow->setEnabled(DataManager::instance().UserData.FontShadow);
}

}  // namespace ember
