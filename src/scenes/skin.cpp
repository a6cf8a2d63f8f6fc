/*
 * Builds the basic pieces of the interface: layouts for cells and bands, images, plates and
 * labels. The pieces rest on one another, as icons and plates are images with one more setting,
 * and a title is a label on an image. Translated labels start without their text and are filled in
 * by a component that waits for the texts to load.
 */
#include "scenes/skin.h"

#include <array>

#include "core/data_manager.h"
#include "core/texts.h"
#include "engine/scene/world.h"

namespace ember::skin {

Image& addBackdrop(Object& parent, std::string name) {
    auto& backdrop = addRect(parent, std::move(name)).add<Image>(nullptr, Color::hex(0x04070c, 0.66f));
    backdrop.raycastTarget = true;
    return backdrop;
}

Image& addFade(Object& parent) {
    return addRect(parent, "ImageBlackBackground").add<Image>(nullptr, Color::black());
}

namespace {

/// Where a cell begins and ends along one axis: shares of the parent's length, and insets from those.
struct Span {
    // `from` and `to` are shares between 0 and 1; the insets are in interface units.
    float from, to, insetFrom, insetTo;
};

// Spreads padding and gaps over the insets so that all cells come out equally long, though their
// shares ignore both. With length 336, 3 cells, a gap of 8 and padding of 10 at both ends, `slack`
// is -12. The first cell has insets 10 and 2 and covers 10 to 110, the second has 6 and 6 and
// covers 118 to 218, and the third covers 226 to 326.
Span cellSpan(int index, int count, float gap, float paddingFrom, float paddingTo) {
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    const float slack = gap - paddingFrom - paddingTo;
    return {from, to, paddingFrom + from * slack, paddingTo + (1 - to) * slack};
}

/// Writes its label as soon as the texts are loaded.
class Translation : public Component {
public:
    explicit Translation(std::string key) : key_(std::move(key)) {}

    void onStart() override { startRoutine(write()); }

private:
    static bool areTextsLoaded() {
        // The holder may not exist yet, so a missing one counts as not loaded and the wait goes
        // on.
        const Object* holder = world().findByTag(DataManager::objectTag);
        return holder && holder->get<DataManager>().isStarted();
    }

    Routine write() {
        co_await until(areTextsLoaded);
        auto& label = object().get<Label>();
        label.text = localized(key_);
        // Follows the text, as the label was empty until now.
        applyFontShadow(label);
    }

    std::string key_;
};

}  // namespace

Layout column(int index, int count, float gap, Insets padding) {
    const Span x = cellSpan(index, count, gap, padding.left, padding.right);
    return Layout::between({x.from, 0}, {x.to, 1}, {x.insetFrom, padding.bottom, x.insetTo, padding.top});
}

Layout row(int index, int count, float gap, Insets padding) {
    // Heights count from the bottom but rows from the top, so the index is turned round: row 0 of
    // 5 is cell 4.
    const Span y = cellSpan(count - 1 - index, count, gap, padding.bottom, padding.top);
    return Layout::between({0, y.from}, {1, y.to}, {padding.left, y.insetFrom, padding.right, y.insetTo});
}

Layout fromTop(float offset, float height, float margin) {
    // The anchors span the parent's width, so the width here is relative to it: a margin of 60
    // gives -120.
    return {anchor::topLeft, anchor::topRight, anchor::top, {0, -offset}, {-2 * margin, height}};
}

Layout fromBottom(float offset, float height, float margin) {
    return {anchor::bottomLeft, anchor::bottomRight, anchor::bottom, {0, offset}, {-2 * margin, height}};
}

Image& addImage(Object& parent, std::string name, const Layout& layout, std::string_view sprite, Color color) {
    // An empty name makes an image without a sprite, and nothing is loaded.
    return addRect(parent, std::move(name), layout).add<Image>(sprite.empty() ? nullptr : loadSprite(sprite), color);
}

Image& addIcon(Object& parent, std::string name, const Layout& layout, std::string_view sprite, Color color) {
    Image& icon = addImage(parent, std::move(name), layout, sprite, color);
    icon.fit = Image::Fit::Contain;
    return icon;
}

Object& addPlate(Object& parent, std::string name, const Layout& layout, Plate plate) {
    // In the order of `Plate`, whose value is the index; a new kind needs its sprite at the same
    // place.
    constexpr std::array sprites{"ui/panel", "ui/bar", "ui/well"};
    Image& image = addImage(parent, std::move(name), layout, sprites.at(static_cast<std::size_t>(plate)));
    image.raycastTarget = true;
    return image.object();
}

Label& addLabel(Object& parent, std::string name, const Layout& layout, const LabelStyle& style, std::string content) {
    Object& object = addRect(parent, std::move(name), layout);
    auto& label = object.add<Label>(std::move(content), style.style, style.color);
    if (style.hasShadows) {
        object.add<Shadow>(Vec2(1, -2), Color::black().withAlpha(0.35f));
        object.add<Shadow>(Vec2(0, -1), Color::black().withAlpha(0.65f));
    }
    return label;
}

// Overwrites whatever the label holds once the texts are there. It returns the same label, so
// calls can be nested.
Label& translate(Label& label, std::string key) {
    label.object().add<Translation>(std::move(key));
    return label;
}

// The label comes back empty, for the caller to write or translate.
Label& addTitle(Object& panel, float width) {
    Object& plate = addImage(panel, "Title", Layout::at(anchor::top, {0, 24}, {width, 56}), "ui/title").object();
    return addLabel(plate, "Label", Layout::fill(Insets::sides(42, 6)), heading.sized(26));
}

}  // namespace ember::skin
