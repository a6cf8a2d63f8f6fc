#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

// What the services' screens share.

namespace ember {

/// A canvas over the whole scene, from which it keeps the pointer and the back key.
class Popup : public Component {
public:
    static Popup& create(std::string name);

    /// What the back key does: at first, close the popup.
    std::function<void()> onBack = [this] { object().destroy(); };

    void onFrame() override;
};

/// A popup with a titled panel and a close button. Returns the panel.
Object& createDialog(std::string name, std::string titleKey, Vec2 size);

/// For every label on and below the object.
void applyFontShadows(const Object& root);

/// "1 234 567".
std::string groupedNumber(std::int64_t number);

/// The language key of a difficulty's name, and the sprite of its icon.
std::string difficultyLabelKey(const std::string& difficulty);
std::string difficultyIcon(const std::string& difficulty);

}  // namespace ember
