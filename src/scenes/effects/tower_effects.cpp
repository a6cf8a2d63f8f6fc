/*
 * Builds the effects that towers and their shots use, most of them loops. A function makes a main
 * system on the parent and hangs further systems on that system's object, then returns the main
 * one, through which the whole effect is run. The settings come from local helpers or the shared
 * palette and are adjusted before they are attached, because attaching moves them away.
 */
#include "scenes/effects/tower_effects.h"

#include "scenes/effects/palette.h"

namespace ember {
namespace {

constexpr float runeSize = 3.8f;

// With a drag of 4, a spark gets between about 0.34 and 1.22 units away before it dies.
ParticleSettings sparkShower(Between<Color> color, float rate) {
    return {.sprites = fx::only("fx/streak"),
            .layer = layer::airEffects,
            .additive = 0.5f,
            .loop = true,
            .rate = rate,
            .lifetime = {0.15f, 0.3f},
            .speed = {3, 7},
            .size = {0.1f, 0.15f},
            .color = color,
            .colorOverLife = fx::fadeOut(0.5f),
            .drag = 4,
            .alignToVelocity = true,
            .stretch = 0.03f};
}

/// Puffs that are blown out of a nozzle, slow down, and die `reach` away.
ParticleSettings spray(std::vector<Sprite> sprites, float reach, float spread, float rate, Between<float> size) {
    constexpr float lifetime = 0.55f;
    constexpr float drag = 1.8f;
    // Solves the distance under drag, speed / drag * (1 - exp(-drag * lifetime)), for the speed
    // that ends exactly at reach. For a reach of 5 that is 5 * 1.8 / 0.628, about 14.3. The
    // slowest, shortest-lived puffs get about 74% of the way, 3.7 units, which frays the end of
    // the jet. The drag given to the system must stay the one used here, or the reach will be off.
    const float speed = reach * drag / (1 - std::exp(-drag * lifetime));
    return {.sprites = std::move(sprites),
            .layer = layer::flames,
            .loop = true,
            .rate = rate,
            .shape = EmitterShape::cone(spread),
            .lifetime = {0.8f * lifetime, lifetime},
            .speed = {0.85f * speed, speed},
            .size = size,
            .rotation = fx::anyAngle,
            .spin = {-150, 150},
            .sizeOverLife = {{0, 0.2f}, {0.6f, 0.8f}, {1, 1}},
            .colorOverLife = fx::fadeOut(0.55f),
            .drag = drag};
}

ParticleSystem& addFlare(Object& parent, Color color) {
    // The flash takes the given colour, and its sparks range from that colour to white.
    auto& flare = fx::add(parent, "Flare", fx::flicker("fx/flash", layer::airEffects, {1.5f, 2.2f}, color));
    fx::add(flare.object(), "Sparks", sparkShower({color, Color::white()}, 12));
    return flare;
}

}  // namespace

ParticleSystem& addMuzzleFlash(Object& parent) {
    // 17 flashes a second living about 0.06 seconds make one at a time on average, with gaps
    // between them. The small range of angles keeps the flash in line with the barrel, where a
    // random angle would not.
    auto& flash = fx::add(parent, "Muzzle flash",
                          {.sprites = fx::only("fx/muzzle"),
                           .layer = layer::flames,
                           .additive = 0.3f,
                           .loop = true,
                           .localSpace = true,
                           .rate = 17,
                           .lifetime = {0.045f, 0.075f},
                           .size = {1.1f, 1.9f},
                           .rotation = {-7, 7}});
    // Unlike the flash, the tracers don't ask for local space, so those in flight aren't swung
    // round with the barrel. Without drag they cover speed times lifetime, from 3.6 to 6.8 units.
    fx::add(flash.object(), "Tracers",
            {.sprites = fx::only("fx/streak"),
             .layer = layer::flames,
             .additive = 0.4f,
             .loop = true,
             .rate = 11,
             .shape = EmitterShape::cone(1.8f),
             .lifetime = {0.13f, 0.18f},
             .speed = {28, 38},
             .size = 0.17f,
             .color = Color::hex(0xffe08a),
             .sizeOverLife = {{0, 0.5f}, {0.2f, 1}},
             .colorOverLife = fx::plateau(0.15f),
             .alignToVelocity = true,
             .stretch = 0.02f});
    return flash;
}

ParticleSystem& addCannonBlast(Object& parent) {
    // Neither loop nor playOnEnable is set here, so the firing code has to play it for every shot.
    auto& blast = fx::add(parent, "Cannon blast",
                          {.sprites = fx::only("fx/muzzle"),
                           .layer = layer::flames,
                           .additive = 0.3f,
                           .duration = 0.1f,
                           .localSpace = true,
                           .bursts = {{1}},
                           .lifetime = 0.14f,
                           .size = 4.2f,
                           .sizeOverLife = fx::growFrom(0.6f),
                           .colorOverLife = fx::fadeOut(0.4f)});
    // The strong drag stops the puffs near the muzzle: the fastest get about 1.4 units before the
    // breeze is counted.
    fx::add(blast.object(), "Smoke",
            {.sprites = fx::smoke(),
             .layer = layer::smoke,
             .duration = 0.1f,
             .bursts = {{6}},
             .shape = EmitterShape::cone(55),
             .lifetime = {0.6f, 1},
             .speed = {1.5f, 7},
             .size = {1.1f, 1.7f},
             .rotation = fx::anyAngle,
             .color = {Color::hex(0x9a958e), Color::hex(0xe4e0d8)},
             .sizeOverLife = fx::growFrom(0.3f),
             .colorOverLife = fx::swell(0.75f, 0.1f),
             .drag = 5,
             .wind = fx::breeze});
    return blast;
}

ParticleSystem& addImpactSparks(Object& parent) {
    auto& sparks = fx::add(parent, "Impact sparks", sparkShower(fx::sparkColors, 26));
    ParticleSettings hits = fx::flicker("fx/flash", layer::airEffects, {0.8f, 1.3f}, Color::hex(0xffdf90));
    // Fewer than the usual 18, and scattered over a small disc, so that they look like separate
    // hits and not one light.
    hits.rate = 13;
    hits.shape = EmitterShape::disc(0.35f);
    fx::add(sparks.object(), "Hits", std::move(hits));
    return sparks;
}

ParticleSystem& addFrostCone(Object& parent, float reach) {
    ParticleSettings mist = spray(fx::smoke(), reach, 10, 34, {1.6f, 2.3f});
    mist.additive = 0.3f;
    mist.color = {Color::hex(0x7fdcff, 0.5f), Color::hex(0xe6faff, 0.5f)};
    auto& cone = fx::add(parent, "Frost cone", std::move(mist));

    // The crystals share the mist's reach but spread wider, 15 against 10, and their order puts
    // them above it.
    ParticleSettings crystals = spray(fx::only("fx/crystal"), reach, 15, 22, {0.3f, 0.6f});
    crystals.order = 1;
    fx::add(cone.object(), "Crystals", std::move(crystals));
    return cone;
}

ParticleSystem& addFlameJet(Object& parent, float reach) {
    ParticleSettings flames = spray(fx::fire(), reach, 5, 56, {1.5f, 2.2f});
    flames.additive = 0.25f;
    // Replaces the plain fade that spray sets, so the flames darken as they go out.
    flames.colorOverLife = fx::cooling();
    auto& jet = fx::add(parent, "Flame jet", std::move(flames));

    // Embers fly 15% further than the flames, so some show beyond the tip: a reach of 4 gives 4.6.
    ParticleSettings embers = spray(fx::only("fx/dot"), 1.15f * reach, 12, 16, {0.12f, 0.22f});
    embers.order = 1;
    embers.color = fx::sparkColors;
    fx::add(jet.object(), "Embers", std::move(embers));
    fx::add(jet.object(), "Nozzle", fx::flicker("fx/glow", layer::flames, {0.8f, 1.1f}, Color::hex(0xffc060)));
    return jet;
}

ParticleSystem& addBeamFlare(Object& parent) {
    return addFlare(parent, Color::hex(0xff6a60));
}

ParticleSystem& addBoltFlare(Object& parent) {
    return addFlare(parent, Color::hex(0xc0a0ff));
}

ParticleSystem& addLightningGlow(Object& parent) {
    // The violet glow lies under paler arcs that are slightly larger, so their ends stick out of
    // it.
    auto& glow = fx::add(parent, "Lightning glow", fx::flicker("fx/glow", layer::flames, {1.6f, 2.2f}, fx::violet));
    fx::add(glow.object(), "Arcs", fx::flicker("fx/arc", layer::flames, {1.8f, 2.5f}, Color::hex(0xe0c8ff)));
    return glow;
}

ParticleSystem& addRune(Object& parent) {
    return fx::add(parent, "Rune", fx::steady("fx/rune", layer::runes, runeSize, 1.2f));
}

ParticleSystem& addRuneSpin(Object& parent) {
    // The lifetime of 1.2 gives a rate of 1.67, hence a spin of -200 degrees a second. When a new
    // particle starts, the older one is 0.6 seconds old and has turned 120 degrees, so the two
    // line up while they cross-fade. Deriving the spin from the rate keeps this true for other
    // lifetimes.
    ParticleSettings spin = fx::steady("fx/rune_spin", layer::runes, 1.1f * runeSize, 1.2f);
    spin.additive = 0.4f;
    // A third of a turn from one particle to the next, after which the picture repeats.
    spin.spin = -120 * spin.rate;
    spin.color = Color::hex(0xfff0c0, 0.4f);
    return fx::add(parent, "Rune spin", std::move(spin));
}

}  // namespace ember
