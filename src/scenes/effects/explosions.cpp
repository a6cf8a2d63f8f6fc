/*
 * Composes one-shot particle effects from a small set of parts. The Explosion builder makes a bare
 * root system on a new child of the parent, and its chained calls add child systems through part,
 * which numbers them so that the order of calls is the drawing order. compose picks the chain for
 * a Blast, and the caller gets the root, which stands for the whole effect. Craters bypass the
 * builder, being one system with one particle.
 */
#include "scenes/effects/explosions.h"

#include "scenes/effects/palette.h"

namespace ember {
namespace {

/// An explosion being put together. Radii are in world units and counts are those of normal detail.
class Explosion {
public:
    // The root emits nothing itself; it is there to start the parts. richness_ doubles the counts
    // of most parts for ultra-HD but leaves sizes, speeds and times alone.
    Explosion(Object& parent, int layer, Detail detail)
        : root_(fx::add(parent, "Explosion", {.duration = 0.1f, .playOnEnable = true})),
          layer_(layer),
          richness_(detail == Detail::UltraHD ? 2 : 1) {}

    ParticleSystem& root() const { return root_; }

    /// Later parts are drawn over earlier ones.
    Explosion& part(std::string name, ParticleSettings settings) {
        // Layer 0 means "not set", so a part that names its own layer, such as a scorch, keeps it,
        // and a part can't ask for layer 0 itself.
        if (settings.layer == 0) settings.layer = layer_;
        settings.order = ++parts_;
        // The system has to run past its last burst: the arcs end with one at 0.45, which gives
        // 0.55. Bursts must therefore be listed in order of time, and there must be at least one,
        // as back() on an empty list is undefined.
        settings.duration = settings.bursts.back().time + 0.1f;
        fx::add(root_.object(), std::move(name), std::move(settings));
        return *this;
    }

    Explosion& flash(float radius, Color color = Color::hex(0xffd890), float seconds = 0.16f) {
        // Not multiplied by richness_: a second flash on the same spot would add brightness, not
        // detail.
        return part("Flash", {.sprites = fx::only("fx/flash"),
                              .additive = 0.6f,
                              .bursts = {{1}},
                              .lifetime = seconds,
                              .size = 2 * radius,
                              .rotation = fx::anyAngle,
                              .color = color,
                              .sizeOverLife = fx::growFrom(0.6f),
                              .colorOverLife = fx::fadeOut(0.25f)});
    }

    Explosion& fireball(float radius, int count, float seconds) {
        // Under drag a particle covers at most speed / drag, so a speed of k * radius * drag
        // carries it towards k * radius whatever the duration. With 4 / seconds the longest-lived
        // have covered 98% of that when they die. For a radius of 1.9 over 0.8 seconds, drag is 5
        // and the top speed 4.75, a path of about 0.93. Dividing the spin by seconds likewise caps
        // the turn at 30 degrees in a lifetime.
        const float drag = 4 / seconds;
        return part("Fireball", {.sprites = fx::fire(),
                                 .additive = 0.12f,
                                 .bursts = {{count * richness_}},
                                 .shape = EmitterShape::disc(0.15f * radius),
                                 .lifetime = {0.6f * seconds, seconds},
                                 .speed = {0.1f * radius * drag, 0.5f * radius * drag},
                                 .size = {1.1f * radius, 1.7f * radius},
                                 .rotation = fx::anyAngle,
                                 .spin = {-30 / seconds, 30 / seconds},
                                 .sizeOverLife = fx::growFrom(0.35f),
                                 .colorOverLife = fx::cooling(),
                                 .drag = drag});
    }

    Explosion& smoke(float radius, int count, float seconds, Between<Color> color = fx::soot) {
        // Drag is tied to the duration as in fireball. The spin isn't, so long-lived smoke turns
        // further, up to 20 degrees for every second.
        const float drag = 4 / seconds;
        return part("Smoke", {.sprites = fx::smoke(),
                              .bursts = {{count * richness_}},
                              .shape = EmitterShape::disc(0.25f * radius),
                              .lifetime = {0.65f * seconds, seconds},
                              .speed = {0.1f * radius * drag, 0.5f * radius * drag},
                              .size = {1.2f * radius, 1.7f * radius},
                              .rotation = fx::anyAngle,
                              .spin = {-20, 20},
                              .color = color,
                              .sizeOverLife = fx::growFrom(0.45f),
                              .colorOverLife = fx::swell(0.75f, 0.25f),
                              .drag = drag,
                              .wind = fx::breeze});
    }

    /// A ring of dust that rolls outwards along the ground.
    Explosion& dust(float radius, int count, float seconds) {
        // Puffs start at 0.4 of the radius and travel roughly 0.32 to 0.53 more, so their centres
        // stop between 0.72 and 0.93 of it: for a radius of 3.4, about 2.4 to 3.2 units out.
        const float drag = 3.5f / seconds;
        return part("Dust", {.sprites = fx::smoke(),
                             .bursts = {{count * richness_}},
                             .shape = EmitterShape::ring(0.4f * radius),
                             .lifetime = {0.7f * seconds, seconds},
                             .speed = {0.35f * radius * drag, 0.55f * radius * drag},
                             .size = {0.7f * radius, radius},
                             .rotation = fx::anyAngle,
                             .color = fx::dust,
                             .sizeOverLife = fx::growFrom(0.4f),
                             .colorOverLife = fx::swell(0.65f, 0.1f),
                             .drag = drag});
    }

    Explosion& sparks(float radius, int count, Between<Color> color = fx::sparkColors) {
        // Drag and lifetimes are fixed, so a larger radius means faster sparks, not longer-lived
        // ones. The fastest get to about 0.94 of the radius in 0.7 seconds, the slowest and
        // shortest-lived to about 0.35.
        constexpr float drag = 4;
        return part("Sparks", {.sprites = fx::only("fx/streak"),
                               .additive = 0.5f,
                               .bursts = {{count * richness_}},
                               .lifetime = {0.3f, 0.7f},
                               .speed = {0.5f * radius * drag, radius * drag},
                               .size = {0.12f, 0.2f},
                               .color = color,
                               .sizeOverLife = fx::shrinkTo(0.5f),
                               .colorOverLife = fx::fadeOut(0.6f),
                               .drag = drag,
                               .alignToVelocity = true,
                               .stretch = 0.03f});
    }

    Explosion& debris(float radius, int count, Between<Color> color = {Color::hex(0x2a2624), Color::hex(0x9a3f28)}) {
        // With this drag the pieces have all but stopped before they fade, spread from about 0.38
        // of the radius out to the radius itself. Their size grows with the radius, unlike that of
        // sparks.
        constexpr float drag = 4.5f;
        return part("Debris", {.sprites = fx::only("fx/debris"),
                               .bursts = {{count * richness_}},
                               .lifetime = {0.7f, 1.2f},
                               .speed = {0.4f * radius * drag, radius * drag},
                               .size = {0.06f * radius, 0.14f * radius},
                               .rotation = fx::anyAngle,
                               .spin = {-400, 400},
                               .color = color,
                               .colorOverLife = fx::fadeOut(0.7f),
                               .drag = drag});
    }

    // One particle whose final diameter is twice the radius. A delay postpones the whole ring,
    // which is gone after delay + seconds: 0.2 + 1.4 = 1.6 for the second nuclear ring.
    Explosion& shockRing(float radius, float seconds, Color color = Color::hex(0xffe9c8, 0.4f), float delay = 0) {
        return part("Shock ring", {.sprites = fx::only("fx/ring"),
                                   .additive = 0.5f,
                                   .bursts = {{1, delay}},
                                   .lifetime = seconds,
                                   .size = 2 * radius,
                                   .color = color,
                                   .sizeOverLife = fx::growFrom(0.1f),
                                   .colorOverLife = fx::fadeOut(0.2f)});
    }

    Explosion& arcs(float radius, Color color) {
        // The first two bursts grow with the detail and the stragglers don't: 8 arcs in normal
        // detail, 12 in ultra-HD. The last are gone by 0.45 + 0.18 = 0.63 seconds.
        return part("Arcs", {.sprites = fx::only("fx/arc"),
                             .additive = 0.7f,
                             .bursts = {{2 * richness_}, {2 * richness_, 0.1f}, {2, 0.2f}, {1, 0.32f}, {1, 0.45f}},
                             .shape = EmitterShape::disc(0.55f * radius),
                             .lifetime = {0.1f, 0.18f},
                             .size = {0.8f * radius, 1.3f * radius},
                             .rotation = fx::anyAngle,
                             .color = {color, Color::white()},
                             .colorOverLife = fx::fadeOut(0.5f)});
    }

    Explosion& scorch(float radius, float seconds) {
        // Lies on the crater layer whatever layer the explosion has, and holds its strength for
        // 40% of its life before it fades.
        return part("Scorch", {.sprites = {loadSprite("fx/scorch_a"), loadSprite("fx/scorch_b")},
                               .layer = layer::craters,
                               .bursts = {{1}},
                               .lifetime = seconds,
                               .size = 2 * radius,
                               .rotation = fx::anyAngle,
                               .color = Color::white().withAlpha(0.6f),
                               .colorOverLife = fx::fadeOut(0.4f)});
    }

    /// Opens, turns and snaps shut.
    Explosion& vortex(std::string_view sprite, float radius, float spin, Color color) {
        // In seconds, it is open at 0.135, has eased to 85% by 0.585 and closes at 0.9. A spin of
        // 520 makes 468 degrees in that time.
        return part("Vortex", {.sprites = fx::only(sprite),
                               .bursts = {{1}},
                               .lifetime = 0.9f,
                               .size = 2 * radius,
                               .rotation = fx::anyAngle,
                               .spin = spin,
                               .color = color,
                               .sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {0.65f, 0.85f}, {1, 0}}});
    }

private:
    // The system lives on a child of the parent, so this reference stays good after the builder
    // itself is gone.
    ParticleSystem& root_;
    int layer_;
    int richness_;
    int parts_ = 0;
};

void composeNuclear(Explosion& explosion) {
    // The scorch lasts longest, and its 5.8 seconds stay just inside the 6 that the header
    // promises.
    explosion.scorch(7, 5.8f).dust(11, 22, 2.6f).smoke(6.5f, 9, 4.2f);
    explosion.fireball(6.5f, 12, 2.1f).fireball(3.6f, 4, 3).sparks(13, 50);
    explosion.shockRing(17, 1.1f, Color::hex(0xfff4dc, 0.9f)).shockRing(11, 1.4f, Color::hex(0xff9a40, 0.7f), 0.2f);
    // Uses part directly for a wide glow of two overlapping particles, added last so that it
    // covers everything else on the layer.
    explosion.part("Glare", {.sprites = fx::only("fx/glow"),
                             .additive = 1,
                             .bursts = {{2}},
                             .lifetime = {0.35f, 0.9f},
                             .size = 56,
                             .color = Color::hex(0xfff1d0),
                             .colorOverLife = fx::fadeOut(0.1f)});
}

void compose(Explosion& explosion, Blast blast) {
    constexpr Between<Color> blood{Color::hex(0x6d1210), Color::hex(0xb3261c)};
    constexpr Between<Color> earth{Color::hex(0x2e2419), Color::hex(0x6b573c)};
    constexpr Between<Color> electric{fx::electricBlue, Color::white()};
    // In each chain the first call is drawn lowest, so smoke and rings mostly come before fire,
    // and sparks and flashes after it. The longest part sets the length of the blast: the bomb's
    // scorch takes 2.9 of the 3 seconds allowed, so a longer one would break the header's promise.
    switch (blast) {
        case Blast::Heavy:
            explosion.shockRing(3.2f, 0.4f).smoke(2.1f, 5, 1.8f).debris(3.2f, 9);
            explosion.fireball(1.9f, 7, 0.8f).sparks(4, 14).flash(2.8f);
            break;
        case Blast::Medium:
            explosion.smoke(1.5f, 4, 1.4f).debris(2.4f, 6).fireball(1.35f, 5, 0.6f).sparks(2.8f, 9).flash(2);
            break;
        case Blast::Burnt: explosion.smoke(0.8f, 3, 1.1f).fireball(0.55f, 2, 0.35f).sparks(1.1f, 5); break;
        case Blast::Blood: explosion.smoke(0.65f, 3, 0.5f, blood).debris(1.2f, 8, blood); break;
        case Blast::Missile: explosion.smoke(0.9f, 2, 0.8f).fireball(0.8f, 3, 0.35f).sparks(1.6f, 5).flash(1.2f); break;
        case Blast::Mortar:
            explosion.scorch(1.1f, 2.2f).shockRing(2.5f, 0.35f).smoke(1.6f, 3, 1.1f, earth).debris(2.4f, 6, earth);
            explosion.fireball(1.3f, 4, 0.45f).sparks(2.6f, 7).flash(2);
            break;
        case Blast::Bomb:
            explosion.scorch(1.9f, 2.9f).dust(3.4f, 8, 1.1f).shockRing(4.4f, 0.45f).smoke(2.4f, 4, 1.9f);
            explosion.debris(3.8f, 9, earth).fireball(2.3f, 7, 0.8f).sparks(4.8f, 14).flash(3.6f);
            break;
        case Blast::Ignition: explosion.fireball(2.1f, 4, 0.7f).sparks(3.2f, 6).flash(2.6f); break;
        case Blast::Lightning:
            explosion.scorch(1.6f, 2.5f).shockRing(4.5f, 0.5f, fx::electricBlue).arcs(3.4f, fx::electricBlue);
            explosion.sparks(5, 22, electric).flash(4.4f, Color::hex(0xbfe4ff), 0.35f);
            break;
        case Blast::Nuclear: composeNuclear(explosion); break;
        case Blast::Emp:
            explosion.shockRing(4.6f, 0.7f, fx::electricBlue).shockRing(3.3f, 0.7f, Color::hex(0xd8f4ff), 0.14f);
            explosion.arcs(3, fx::electricBlue).sparks(3.6f, 10, electric).flash(3, Color::hex(0xbfe4ff), 0.25f);
            break;
        case Blast::BlackHole:
            explosion.vortex("fx/swirl", 2.6f, 520, fx::violet).vortex("fx/hole", 1.6f, 0, Color::white());
            // The ring starts at 0.82 seconds, when the vortices have shrunk to about a fifth of
            // their size, so it bursts out as they close at 0.9.
            explosion.shockRing(2.2f, 0.35f, fx::violet, 0.82f);
            break;
    }
}

// The courses are fractions of the lifetime: at 4 seconds the mark spreads to full size within
// 0.16 and begins to fade at 2.4. A caller that changes the lifetime stretches both.
ParticleSystem& addCrater(Object& parent, std::vector<Sprite> sprites, float size) {
    return fx::add(parent, "Crater",
                   {.sprites = std::move(sprites),
                    .layer = layer::craters,
                    .duration = 0.1f,
                    .playOnEnable = true,
                    .bursts = {{1}},
                    .lifetime = 4,
                    .size = size,
                    .color = Color::white().withAlpha(0.85f),
                    .sizeOverLife = {{0, 0.5f}, {0.04f, 1}},
                    .colorOverLife = fx::fadeOut(0.6f)});
}

}  // namespace

ParticleSystem& addExplosion(Object& parent, Blast blast, Detail detail) {
    // These three are drawn on the effects layer and the rest on the air effects layer. It sets
    // just the default, so a mortar's scorch still goes to the craters.
    const bool staysLow = blast == Blast::Mortar || blast == Blast::Burnt || blast == Blast::Blood;
    Explosion explosion(parent, staysLow ? layer::effects : layer::airEffects, detail);
    compose(explosion, blast);
    return explosion.root();
}

ParticleSystem& addScorchCrater(Object& parent) {
    return addCrater(parent, {loadSprite("fx/scorch_a"), loadSprite("fx/scorch_b")}, 2.8f);
}

ParticleSystem& addBloodCrater(Object& parent) {
    return addCrater(parent, {loadSprite("fx/blood_a"), loadSprite("fx/blood_b")}, 1.5f);
}

ParticleSystem& addBuildingSmoke(Object& parent) {
    // The builder is a temporary, but root() refers to the system in the scene, so the result
    // outlives it.
    return Explosion(parent, layer::smoke, Detail::Normal).dust(2.5f, 14, 1.2f).sparks(2.2f, 8).root();
}

}  // namespace ember
