#include "terrain/paint/painter.h"

namespace ember {
namespace {

/// How far a shadow reaches to the right, and as far down, for each unit of height.
constexpr float shadowReach = 0.55f;

/// A box blur along the rows whose result has rows and columns swapped, so that twice blurs both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return values[y * width + std::clamp(x, 0, width - 1)]; };
        double sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += at(x);
        for (int x = 0; x < width; ++x) {
            result[x * height + y] = static_cast<float>(sum / (2 * radius + 1));
            sum += at(x + radius + 1) - at(x - radius);
        }
    }
    return result;
}

Field blurred(Field field, float reach) {
    const int radius = std::max(1, static_cast<int>(reach * field.density));
    field.values = blurAndTranspose(field.values, field.width, field.height, radius);
    field.values = blurAndTranspose(field.values, field.height, field.width, radius);
    return field;
}

/// The sun stands on the diagonal, so the top of the shadow at a pixel follows from its upper left neighbour's.
Field shadowsOf(const Field& relief) {
    const float drop = 1 / (shadowReach * relief.density);
    Field ceiling = relief, shadow(relief.bounds, relief.density);
    for (int y = relief.height - 2; y >= 0; --y) {
        for (int x = 1; x < relief.width; ++x) {
            const int i = y * relief.width + x;
            ceiling[i] = glm::max(relief[i], ceiling.at(x - 1, y + 1) - drop);
            shadow[i] = fade(0, 0.14f, ceiling[i] - relief[i]);
        }
    }
    return blurred(std::move(shadow), 0.04f);
}

/// Leaves let the sun through beneath them, so each pixel casts a shadow of its own.
void addShadowsFrom(const Canvas& overhead, Field& shadow) {
    Field cast(shadow.bounds, shadow.density);
    for (int y = 0; y < cast.height; ++y) {
        for (int x = 0; x < cast.width; ++x) {
            const float cover = overhead.cover.at(x, y);
            if (cover < 0.5f) continue;
            const int reach = static_cast<int>((0.6f + overhead.height.at(x, y) * 0.45f) * shadowReach * cast.density);
            if (x + reach < cast.width && y - reach >= 0) cast[(y - reach) * cast.width + x + reach] = cover;
        }
    }
    cast = blurred(std::move(cast), 0.06f);
    const Field gloom = blurred(overhead.cover, 0.35f);
    shadow.forEach([&](int i, vec2) {
        shadow[i] = std::max({shadow[i], glm::min(cast[i] * 1.5f, 0.92f), gloom[i] * 0.9f});
    });
}

}  // namespace

Picture light(const Canvas& canvas, const Palette& palette, const Canvas* overhead) {
    const vec3 toSun = glm::normalize(vec3(-shadowReach, shadowReach, 0.85f));
    const Field& relief = canvas.height;
    const Field near = blurred(relief, 0.12f), far = blurred(blurred(relief, 0.4f), 0.3f);
    Field shadow = shadowsOf(relief);
    if (overhead) addShadowsFrom(*overhead, shadow);

    Picture picture(relief.bounds, relief.density);
    picture.forEach([&](int i, vec2 p) {
        if (canvas.cover[i] == 0) {
            picture[i] = {palette.leaves(0), 0};  // what a filtered edge blends with
            return;
        }
        const int x = i % relief.width, y = i / relief.width;
        vec2 slope = vec2(relief.at(x + 1, y) - relief.at(x - 1, y), relief.at(x, y + 1) - relief.at(x, y - 1)) *
                     relief.density / 2.f;
        slope /= 1 + 0.3f * glm::length(slope);  // keeps walls, which are one pixel wide, from turning into hard lines
        const float facing = glm::max(glm::dot(glm::normalize(vec3(-slope, 1)), toSun), 0.f) / toSun.z;
        const float hollow =
            glm::clamp((near[i] - relief[i]) * 1.6f, 0.f, 0.3f) + glm::clamp((far[i] - relief[i]) * 0.6f, 0.f, 0.28f);
        const float vignette = 1 - 0.16f * fade(0.7f, 1.45f, glm::length(p / relief.bounds.high));

        const vec3 daylight = palette.sky * (0.85f + 0.15f * facing) + palette.sun * facing * (1 - shadow[i] * 0.9f);
        picture[i] = {canvas.colour[i] * daylight * (1 - hollow) * vignette + canvas.glow[i], canvas.cover[i]};
    });
    return picture;
}

}  // namespace ember
