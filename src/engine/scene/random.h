#pragma once

#include <bit>
#include <cstdint>
#include <iterator>

#include "engine/base/current.h"
#include "engine/base/math.h"

namespace ember {

/// A seedable generator (PCG32) that draws the same numbers on every machine. Copying it saves its state.
class Random {
public:
    explicit Random(int seedValue = 0) { seed(seedValue); }

    void seed(int value) {
        state_ = 0;
        next();
        state_ += static_cast<std::uint32_t>(value);
        next();
    }

    /// All that decides what it draws next, for a save to hold.
    std::uint64_t state() const { return state_; }
    void restore(std::uint64_t state) { state_ = state; }

    /// From `low` up to but excluding `high`; `low` when there is no such number.
    int range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(next() * span >> 32));
    }

    /// From `low` to `high`, both included.
    float range(float low, float high) { return low + (high - low) * value(); }

    /// From 0 to 1, both included.
    float value() { return static_cast<float>(next() >> 8) / 0xffffff; }

    /// Draws x and then y from that range.
    Vec2 pair(float low, float high) {
        const float x = range(low, high);
        return {x, range(low, high)};
    }

    Vec2 onUnitCircle() { return directionOf(range(0.0f, 360.0f)); }

    Vec2 insideUnitCircle() {
        const float radius = std::sqrt(value());
        return onUnitCircle() * radius;
    }

    /// One element of a vector or array, which must not be empty.
    template <class List>
    auto& pick(List& list) {
        return list.at(static_cast<std::size_t>(range(0, static_cast<int>(std::size(list)))));
    }

private:
    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005u + 1442695040888963407u;
        return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
    }

    std::uint64_t state_ = 0;
};

/// Holds the generator that the game's rules share, and the one of what is only for the eye.
struct SharedRandom : Current<SharedRandom> {
    explicit SharedRandom(int seed) : generator(seed), looks(seed + 1) {}
    Random generator;
    Random looks;
};

/// The shared generator. What is only for the eye draws from `looksRng` or a `Random` of its own instead, so that how
/// often frames come, which varies, changes nothing that the rules draw.
inline Random& rng() {
    return SharedRandom::current().generator;
}

/// What is only for the eye or the ear draws from this.
inline Random& looksRng() {
    return SharedRandom::current().looks;
}

}  // namespace ember
