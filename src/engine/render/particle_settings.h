#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace ember {

/// One value, or two between which each particle draws its own.
template <class T>
struct Between {
    T low;
    T high;

    constexpr Between(T value) : low(value), high(value) {}
    constexpr Between(T from, T to) : low(from), high(to) {}
};

/// A value over a particle's life, as straight pieces between keys: `{{0, 0.2f}, {0.1f, 1}, {1, 0}}`.
template <class T>
class Curve {
public:
    struct Key {
        /// From 0 at birth to 1 at death, rising from key to key.
        float time;
        T value;
    };

    Curve(T constant) : keys_{Key{0, constant}} {}
    /// At least one key.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    T at(float time) const {
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key& before = keys_[i - 1];
            const Key& after = keys_[i];
            if (time < after.time)
                return lerp(before.value, after.value, (time - before.time) / (after.time - before.time));
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

/// Where particles are born and which way they fly, in the space of their object.
struct EmitterShape {
    enum Kind {
        Disc,  ///< Anywhere within `radius`, flying outwards.
        Ring,  ///< At `radius`, flying outwards.
        Cone,  ///< Anywhere within `radius`, flying up (+y) give or take `spread`.
        Box,   ///< Anywhere in a rectangle of `size`, flying up give or take `spread`.
    };

    Kind kind = Disc;
    float radius = 0;
    Vec2 size{0};
    /// Degrees to either side.
    float spread = 0;
    /// Turns the way that a cone's or box's particles fly: 180 is backwards.
    float heading = 0;

    static EmitterShape disc(float radius) { return {.kind = Disc, .radius = radius}; }
    static EmitterShape ring(float radius) { return {.kind = Ring, .radius = radius}; }
    static EmitterShape cone(float spread, float radius = 0, float heading = 0) {
        return {.kind = Cone, .radius = radius, .spread = spread, .heading = heading};
    }
    static EmitterShape box(Vec2 size, float spread = 180, float heading = 0) {
        return {.kind = Box, .size = size, .spread = spread, .heading = heading};
    }
};

struct Burst {
    int count = 1;
    /// Seconds into each run of the system.
    float time = 0;
};

/// Describes a particle system, in seconds, world units and degrees. The object's scale scales the whole effect.
struct ParticleSettings {
    /// Each particle takes one of them at random. With none it is a white square.
    std::vector<Sprite> sprites;
    int layer = 0;
    int order = 0;
    /// From 0, which covers what lies under it, to 1, which only adds light. Fire looks best in between.
    float additive = 0;

    /// The length of one run of emission.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Starts as if it had been playing for as long as a particle lives.
    bool prewarm = false;
    /// Goes on while game time stands still.
    bool realTime = false;
    /// Particles move and turn with the object. Otherwise they stay where they were born.
    bool localSpace = false;
    int maxParticles = 256;

    /// Particles per second, and per unit that the object moves.
    float rate = 0;
    float ratePerDistance = 0;
    std::vector<Burst> bursts;
    EmitterShape shape;

    Between<float> lifetime = 1;
    Between<float> speed = 0;
    /// A particle's width; its height follows from the sprite's shape.
    Between<float> size = 1;
    /// From the object's own angle.
    Between<float> rotation = 0;
    /// Degrees per second about the particle's pivot.
    Between<float> spin = 0;
    Between<Color> color = Color::white();

    /// These multiply a particle's own size and colour.
    Curve<float> sizeOverLife = 1;
    Curve<Color> colorOverLife = Color::white();

    /// Per second: the speed at birth dies away as exp(-drag * age), so a particle comes to rest after speed / drag.
    float drag = 0;
    /// A steady velocity and a steady acceleration. Unless in local space, they do not turn with the object.
    Vec2 wind{0};
    Vec2 gravity{0};
    /// Degrees per second about the point where the object was.
    Between<float> orbit = 0;
    /// Swings a particle about its course by up to this many units, `flutterRate` times a second.
    float flutter = 0;
    float flutterRate = 0.5f;

    /// Turns the sprite's top the way the particle flies, and lengthens it by the way it flies in `stretch` seconds.
    bool alignToVelocity = false;
    float stretch = 0;
};

}  // namespace ember
