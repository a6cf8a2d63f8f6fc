/*
 * Helpers that assemble the pieces shared by tower and weapon templates: sprites with shadows,
 * sound sources and lightning bolts. They add child objects or components and return or store
 * references to them, so the objects belong to the scene and the weapon merely points at them.
 */
#include "scenes/battle/weapon_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "scenes/effects/tower_effects.h"
#include "scenes/layers.h"
#include "towers/visuals/lightning_renderer.h"
#include "towers/weapons/weapon.h"

namespace ember {
namespace {

// No name gives no clips, zero variants gives the plain name, and three variants give NAME_1 to
// NAME_3.
std::vector<AudioClip> clipsOf(const WeaponSound& sound) {
    if (sound.name.empty()) return {};
    if (sound.variants == 0) return {loadClip(sound.name)};
    std::vector<AudioClip> clips;
    for (int variant = 1; variant <= sound.variants; ++variant)
        clips.push_back(loadClip(fmt::format("{}_{}", sound.name, variant)));
    return clips;
}

}  // namespace

SpriteRenderer& addPart(Object& parent, std::string name, const Sprite& sprite, int layer, int order) {
    return parent.addChild(std::move(name)).add<SpriteRenderer>(sprite, layer, order);
}

SpriteRenderer& addShadow(Object& parent, std::string name, const Sprite& sprite, int layer) {
    SpriteRenderer& shadow = addPart(parent, std::move(name), sprite, layer);
    shadow.color = Color::black().withAlpha(0.35f);
    return shadow;
}

std::vector<Sprite> stageSprites(std::string_view name) {
    std::vector<Sprite> sprites;
    // The bound is inclusive, so there are six sprites and a stage is its own index.
    for (int stage = 0; stage <= 5; ++stage) sprites.push_back(loadSprite(fmt::format("{}_{}", name, stage)));
    return sprites;
}

void addWeaponModel(Weapon& weapon, const Sprite& sprite, int layer, int shadowLayer) {
    weapon.UnitType = UNIT_TYPE::WEAPON;
    weapon.spriteWeapon = addPart(weapon.object(), "Model", sprite, layer);
    weapon.ModelObject = weapon.spriteWeapon->object();
    // The shadow is a sibling of the model, not its child, so moving or turning the model leaves
    // the shadow where it is.
    weapon.ModelObjectShadow = addShadow(weapon.object(), "Shadow", sprite, shadowLayer).object();
}

void addWeaponSounds(Weapon& weapon, const WeaponSound& launch, const WeaponSound& explosion) {
    weapon.soundLaunch = clipsOf(launch);
    weapon.soundExplode = clipsOf(explosion);
    // Both sources start without a clip and exist even for a sound that is left out; the clips
    // themselves wait in the two lists above.
    weapon.sndFXFire = weapon.object().add<AudioSource>(AudioClip(), launch.volume);
    weapon.sndFXExplosion = weapon.object().add<AudioSource>(AudioClip(), explosion.volume);
}

LightningRenderer& addBolt(Object& parent, std::string_view sprite) {
    Object& object = parent.addChild("Bolt");
    auto& line = object.add<LineRenderer>();
    // Points of the line are world positions, so the parent's movement doesn't shift them.
    line.useWorldSpace = true;
    line.sortingLayer = layer::airEffects;
    line.material = makeMaterial({.sprite = loadSprite(sprite), .additive = 0.25f});
    line.setWidth(0.55f);

    auto& bolt = object.add<LightningRenderer>();
    bolt.lineRenderer = line;
    bolt.endFlareEffect = addBoltFlare(object);
    return bolt;
}

}  // namespace ember
