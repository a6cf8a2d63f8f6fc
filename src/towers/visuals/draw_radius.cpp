/*
 * Builds a ring from one-degree quads around the view's centre, tinted by the material's colour,
 * and shifts the starting angle after each drawing.
 */
#include "towers/visuals/draw_radius.h"

#include "engine/base/log.h"
#include "engine/render/overlay.h"

namespace ember {
namespace {

// In fractions of the view.
constexpr float innerRadius = 0.02f;
constexpr float outerRadius = 0.2f;

constexpr Color ringColor = Color::hex(0xa0a0be, 100.0f / 255);
constexpr float degreesPerDrawing = 8;

Vec2 pointAt(float radius, float degrees) {
    return Vec2(0.5f) + rotated({radius, 0}, degrees);
}

}  // namespace

void DrawRadius::onDraw() {
    if (!mat) return logError("Please Assign a material on the inspector");
    for (int degree = 0; degree <= 360; ++degree) {
        const float from = static_cast<float>(degree) - radarPhase;
        const Quad sliver{pointAt(innerRadius, from), pointAt(outerRadius, from), pointAt(outerRadius, from + 1),
                          pointAt(innerRadius, from + 1)};
        overlay().viewportQuad(sliver, ringColor * mat->color);
    }
    // Advances per drawing, not per second, so the pace follows the frame rate. From 0 it stands
    // at 360 after 45 drawings, and the next one puts it back to 0.
    radarPhase += degreesPerDrawing;
    if (radarPhase > 360) radarPhase = 0;
}

}  // namespace ember
