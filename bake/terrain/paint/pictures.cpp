/*
 * Turns a layout and its painted layers into flat images and writes them to disk. The overlay is
 * worked out from the layout alone, while the icon samples the ground and tree pictures handed in,
 * so those must be painted first. Saving cuts a part out of a picture, turns its rows over and
 * picks the file format from the extension.
 */
#include <SDL_image.h>
#include <glm/gtc/type_precision.hpp>

#include <memory>
#include <span>

#include "engine/render/png_bands.h"
#include "terrain/paint/painter.h"
#include "terrain/text_file.h"

namespace ember {

Picture paintGridOverlay(const Layout& layout) {
    constexpr glm::vec4 blocked(0.55f, 0.06f, 0.04f, 0.3f), open(0.45f, 0.95f, 0.55f, 0.06f);
    constexpr glm::vec4 gridLine(0.8f, 1, 0.85f, 0.26f), border(0.75f, 1, 0.75f, 0.7f);
    Picture overlay(layout.plan.map, Layout::cellsPerUnit);
    overlay.forEach([&](int i, vec2 p) {
        constexpr int cellsPerSquare = 2 * Layout::cellsPerUnit;
        const bool onLine = i % overlay.width % cellsPerSquare == 0 || i / overlay.width % cellsPerSquare == 0;
        const float clearance = layout.clearance(p);
        // Blocked places win over grid lines, so the lines stop where the clearance runs out.
        const glm::vec4 wash = clearance <= 0 ? blocked : onLine ? gridLine : open;
        overlay[i] = glm::mix(wash, border, fade(0.1f, 0.02f, std::abs(clearance)));
    });
    return overlay;
}

Picture paintIcon(const Layout& layout, const Picture& ground, const Picture& trees) {
    constexpr vec2 pixels(600, 400);
    const vec2 map = layout.plan.map.size();
    // The larger density fills the icon and crops the rest: a map of 60 by 50 gives max(10, 8) =
    // 10 pixels a unit, so 60 by 40 units show.
    const float density = glm::max(pixels.x / map.x, pixels.y / map.y);
    Picture icon({-pixels / density / 2.f, pixels / density / 2.f}, density);
    icon.forEach([&](int i, vec2 p) {
        for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1)}) {
            // Four samples, a quarter pixel from the centre each way, are averaged to smooth the
            // edges.
            const vec2 sample = p + corner / density / 4.f;
            const glm::vec4 leaves = trees(sample);
            icon[i] += glm::vec4(glm::mix(vec3(ground(sample)), vec3(leaves), leaves.a), 1) / 4.f;
        }
    });
    return icon;
}

void savePicture(const Picture& picture, const Bounds& part, const std::filesystem::path& path) {
    constexpr int jpegQuality = 90;
    const glm::ivec2 size = part.empty() ? vec2(1) : glm::round(part.size() * picture.density);
    const glm::ivec2 first = part.empty() ? vec2(0) : glm::round((part.low - picture.bounds.low) * picture.density);

    std::vector<glm::u8vec4> bytes;
    // Rows go out from the highest y down, because image files start at the top.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x)
            bytes.emplace_back(glm::clamp(picture.at(first.x + x, first.y + y), 0.f, 1.f) * 255.f + 0.5f);
    }
    // The game decodes a PNG file's bands side by side.
    if (path.extension() != ".jpg") return writeBandedPng(path, std::as_bytes(std::span(bytes)), size.x, size.y);
    // The surface borrows the pixels without copying them, so `bytes` must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (IMG_SaveJPG(surface.get(), path.c_str(), jpegQuality) != 0)
        reject("cannot write {}: {}", path.string(), SDL_GetError());
}

}  // namespace ember
