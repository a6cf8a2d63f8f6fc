#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace ember {

using glm::vec2;
using glm::vec3;

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

inline vec2 heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
inline vec2 leftOf(vec2 direction) {
    return {-direction.y, direction.x};
}

/// Eases from 0 at `from` to 1 at `to`, whichever of the two is greater.
inline float fade(float from, float to, float value) {
    const float t = glm::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

inline std::uint32_t scramble(std::uint32_t x, std::uint32_t y) {
    std::uint32_t bits = x * 0x9e3779b1u ^ y * 0x85ebca77u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    return bits ^ bits >> 16;
}

/// Two numbers from 0 to 1 that depend only on the lattice point.
inline vec2 jitter(int x, int y) {
    const std::uint32_t bits = scramble(x, y);
    return vec2(bits & 0xffff, bits >> 16) / 65536.f;
}

inline int floorToInt(float value) {
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole));
}

/// Smooth gradient noise with bumps about one unit wide; mostly within -0.5 to 0.5.
inline float noise(vec2 p) {
    const int x = floorToInt(p.x), y = floorToInt(p.y);
    const vec2 f = p - vec2(x, y);
    const vec2 ease = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    const auto corner = [&](int i, int j) { return glm::dot(jitter(x + i, y + j) - 0.5f, f - vec2(i, j)); };
    return 2.6f *
           glm::mix(glm::mix(corner(0, 0), corner(1, 0), ease.x), glm::mix(corner(0, 1), corner(1, 1), ease.x), ease.y);
}

/// Noise with ever finer detail; each octave is turned so that the lattice does not show.
inline float fractal(vec2 p, int octaves) {
    float sum = 0;
    for (float weight = 0.85f; octaves-- > 0; weight *= 0.55f) {
        p = vec2(0.8f * p.x + 0.6f * p.y, 0.8f * p.y - 0.6f * p.x) + 17.3f;
        sum += weight * noise(p);
        p *= 2.03f;
    }
    return sum;
}

/// A smooth random displacement, for bending straight things.
inline vec2 swirl(vec2 p) {
    return {noise(p + 31.7f), noise(p - 53.1f)};
}

/// One plate of a cracked surface whose plates are about one unit wide.
struct Cell {
    vec2 toCentre;
    float toEdge;  ///< 0 on a crack
    vec2 luck;     ///< two numbers from 0 to 1, the same all over the plate
};

inline Cell cellAt(vec2 p) {
    const int x = floorToInt(p.x), y = floorToInt(p.y);
    Cell cell{};
    float nearest = 9, second = 9;
    for (int j = y - 1; j <= y + 1; ++j) {
        for (int i = x - 1; i <= x + 1; ++i) {
            const vec2 luck = jitter(i, j), toCentre = vec2(i, j) + luck - p;
            const float distance = glm::dot(toCentre, toCentre);
            second = glm::min(second, glm::max(nearest, distance));
            if (distance >= nearest) continue;
            nearest = distance;
            cell = {toCentre, 0, luck};
        }
    }
    cell.toEdge = std::sqrt(second) - std::sqrt(nearest);
    cell.luck = glm::fract(cell.luck * 97.f);
    return cell;
}

/// Random numbers that are the same with every compiler, so that a level's build grid is too.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : seed_(seed) {}

    float between(float low, float high) { return low + (high - low) * (scramble(seed_, ++throws_) >> 8) / 0x1p24f; }
    bool chance(float probability) { return between(0, 1) < probability; }
    vec2 direction() { return heading(between(0, fullTurn)); }
    vec2 inBox(vec2 size) { return size * vec2{between(-0.5f, 0.5f), between(-0.5f, 0.5f)}; }
    vec2 inDisc(float radius) {
        const vec2 way = direction();
        return way * radius * std::sqrt(between(0, 1));
    }

private:
    std::uint32_t seed_;
    std::uint32_t throws_ = 0;
};

}  // namespace ember
