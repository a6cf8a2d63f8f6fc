/*
 * Provides the modal base of the services' screens and the small text helpers they share. A popup
 * is a canvas with a backdrop, and a dialog adds a panel, a title and a close button to it.
 */
#include "scenes/services/popup.h"

#include "core/texts.h"
#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/input/input.h"
#include "engine/text/culture.h"
#include "scenes/skin.h"

namespace ember {

Popup& Popup::create(std::string name) {
    constexpr int aboveEveryScene = 1000;
    Object& canvas = createCanvas(std::move(name), aboveEveryScene);
    skin::addBackdrop(canvas);
    return canvas.add<Popup>();
}

// `onBack` must hold a function, since calling an empty one throws. It may destroy this popup.
void Popup::onFrame() {
    // Scenes act when the key is released, so taking it at the press leaves them nothing to see.
    if (input().takePress(Key::Escape)) onBack();
}

Object& createDialog(std::string name, std::string titleKey, Vec2 size) {
    Popup& popup = Popup::create(std::move(name));
    Object& panel = skin::addPlate(popup.object(), "Panel", Layout::centred(size, {0, -10}));
    skin::translate(skin::addTitle(panel, 380), std::move(titleKey));
    // The button copies `onBack` as it is now; a caller who replaces it later changes only the
    // back key.
    skin::addButton(panel, "Button_Close", Layout::at(anchor::topRight, {14, 18}, {56, 56}),
                    {.glyph = "icons/close", .captionSize = 0, .sound = "sound/click_back"}, popup.onBack);
    return panel;
}

void applyFontShadows(const Object& root) {
    for (Label* label : root.findAllBelow<Label>()) applyFontShadow(*label);
}

std::string groupedNumber(std::int64_t number) {
    // The `#` places write nothing for a zero, hence its own case. Trimming removes the separators
    // left before a short number.
    return number == 0 ? "0" : std::string(trimmed(formatDigits("### ### ### ###", number)));
}

std::string difficultyLabelKey(const std::string& difficulty) {
    return "LABEL_" + toUpperCase(difficulty);
}

std::string difficultyIcon(const std::string& difficulty) {
    return "icons/difficulty_" + difficulty;
}

}  // namespace ember
