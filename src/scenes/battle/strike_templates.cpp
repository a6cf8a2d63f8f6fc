#include "scenes/battle/strike_templates.h"

#include "engine/text/culture.h"

namespace ember {

std::string strikeIcon(std::string_view strikeName) {
    return "icons/" + toLowerCase(strikeName);
}

std::vector<Template> strikeTemplates() {
    return {};
}

Template pickupTemplate(const std::string& strikeName) {
    return {strikeName, {}};
}

}  // namespace ember
