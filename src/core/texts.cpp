/*
 * Reads from the data manager at each call, so a changed shadow option reaches a label only when
 * `applyFontShadow` runs again.
 */
#include "core/texts.h"

#include "core/data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace ember {

const std::string& localized(std::string_view key) {
    return DataManager::instance().languageText(key);
}

void applyFontShadow(Label& label) {
    for (Shadow* shadow : label.object().findAll<Shadow>())
        shadow->setEnabled(DataManager::instance().UserData.FontShadow);
}

}  // namespace ember
