#include "engine/render/light.h"

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace ember {
namespace {

/// The share of the intensity that the middle of the glow adds, which leaves room for lights brighter than 1.
constexpr float glowStrength = 0.5f;

const Texture& glowTexture() {
    static const auto texture = [] {
        constexpr int size = 64;
        Bitmap glow(size, size, {255, 255, 255, 0});
        for (int row = 0; row < size; ++row)
            for (int x = 0; x < size; ++x) {
                const float nearness = clamp01(1 - length(Vec2(x, row) * (2.0f / (size - 1)) - 1.0f));
                glow.at(x, row).a = static_cast<std::uint8_t>(255 * nearness * nearness);
            }
        return std::make_shared<Texture>(std::move(glow));
    }();
    return *texture;
}

}  // namespace

void Light::draw(DrawList& list, const View& view) {
    const Rect area = Rect::around(view.toPixels(object().position()), Vec2(2 * range * view.pixelsPerUnit));
    list.addRect(glowTexture(), area, Rect::unit(), Tint(color.withAlpha(color.a * intensity * glowStrength), 1));
}

}  // namespace ember
