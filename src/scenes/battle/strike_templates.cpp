/*
 * Maps the name of each strike to a builder that puts its parts on a given Object. Aimed strikes
 * go through addAimed, mostly by way of addCircled, which adds the aiming circle; those that fly
 * also get an Aircraft. The weapon is only stored as a template, so building a strike builds no
 * bomb or missile. Instant strikes are a single component. The crates and the icon names are
 * derived from the same strike names, so a strike has to be spelt alike everywhere.
 */
#include "scenes/battle/strike_templates.h"

#include "engine/audio/audio_source.h"
#include "engine/format/format.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/culture.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/strike_weapon_templates.h"
#include "scenes/battle/weapon_parts.h"
#include "scenes/effects/weapon_effects.h"
#include "scenes/layers.h"
#include "scenes/skin.h"
#include "strikes/kinds/air_strike.h"
#include "strikes/kinds/air_strike_napalm.h"
#include "strikes/kinds/black_hole_strike.h"
#include "strikes/kinds/instant_strikes.h"
#include "strikes/kinds/lightning_fire_ball_strike.h"
#include "strikes/kinds/mine_strike.h"
#include "strikes/kinds/tower_improvement_properties.h"
#include "strikes/strike_bonus_click.h"

namespace ember {
namespace {

// A strike without a weapon of its own, such as the black hole, leaves the template empty.
template <class Kind>
Kind& addAimed(Object& object, Template weapon = {}) {
    auto& strike = object.add<Kind>();
    strike.radarSuccess = Color::hex(0xe4f1ff);
    strike.radarError = Color::hex(0xff4030);
    strike.WeaponTemplate = std::move(weapon);
    return strike;
}

// Call this once for a strike, since a second call would replace RadarObject and leave the first
// child behind. The radar starts inactive, and what is added to it stays unseen until it is
// activated.
Object& addRadar(AimedStrike& strike) {
    strike.RadarObject = strike.object().addChild("Radar");
    strike.RadarObject->setActive(false);
    return *strike.RadarObject;
}

void buildCircle(Object& object) {
    auto& line = object.add<LineRenderer>();
    line.sortingLayer = layer::aiming;
    line.material = makeMaterial({.sprite = loadSprite("marks/line_aim")});
}

// With no addFilling there is no Radar child at all, and RadarObject stays as the component made
// it. That is the case for the tower improvements, so code shared by the aimed strikes can't take
// a radar for granted.
template <class Kind>
Kind& addCircled(Object& object, Template weapon = {}, ParticleSystem& (*addFilling)(Object&) = nullptr) {
    auto& strike = addAimed<Kind>(object, std::move(weapon));
    strike.RadarLineTowerTemplate = {"Circle", buildCircle};
    if (addFilling) strike.radarEffectTargets = {addFilling(addRadar(strike))};
    return strike;
}

/// Unseen, as it stays for the missile's launcher.
Aircraft& addAircraft(Object& strike) {
    auto& aircraft = strike.add<Aircraft>();
    aircraft.Model = strike.addChild("Aircraft");
    aircraft.Model->setActive(false);
    return aircraft;
}

/// Each engine has its twin on the other side.
Aircraft& addAircraft(Object& strike, std::string_view sprite, std::initializer_list<Vec2> engines) {
    Aircraft& aircraft = addAircraft(strike);
    Object& model = *aircraft.Model;
    SpriteRenderer& body = addPart(model, "Body", loadSprite(sprite), layer::strikeAircraft);
    SpriteRenderer& shadow = addShadow(model, "Shadow", body.sprite, layer::airShadows);
    aircraft.ModelShadow = shadow.object();
    // The engines {1, -0.2} and {1.9, -0.2} give four contrails, at x = -1, 1, -1.9 and 1.9. An
    // engine at x = 0 would get two in the same place.
    for (const Vec2 engine : engines)
        for (const float side : {-1.0f, 1.0f})
            aircraft.ArrayParticle.emplace_back(addContrail(model.addChild("Engine", {engine.x * side, engine.y})));
    // The source sits on the model, which is still inactive, so the sound belongs to the moment
    // when the aircraft appears and not to the building of the strike.
    model.add<AudioSource>(loadClip("sound/bomber_pass"), 0.7f).playOnEnable = true;

    // A run at a corner can begin and end over the map, so the aircraft comes out of the haze and returns to it.
    body.color.a = 0;
    // shade keeps the shadow's own opacity from before the first run, because the shadow's alpha
    // is overwritten from then on.
    follow(model, [&aircraft, &body, &shadow, shade = shadow.color.a] {
        // The aircraft appears at 5 per second, so in 0.2 seconds, and fades at 10 per second, so
        // in 0.1. The clamp keeps the alpha between 0 and 1 however long a frame takes.
        body.color.a = clamp01(body.color.a + (aircraft.isEndPosition ? -10 : 5) * gameTime().delta());
        shadow.color.a = shade * body.color.a;
    });
    return aircraft;
}

// The right side of an assignment is evaluated first, so the Aircraft component is added to the
// object before the AirStrike. The other bomber and the nuclear strike are built in the same
// order.
void buildBomber(Object& object) {
    addCircled<AirStrike>(object, bombTemplate(), addAimingReticle).aircraft =
        addAircraft(object, "weapons/bomber", {{1, -0.2f}, {1.9f, -0.2f}});
}

void buildSlowingBomber(Object& object) {
    addCircled<AirStrike>(object, slowingBombTemplate(), addAimingReticle).aircraft =
        addAircraft(object, "weapons/bomber_emp", {{0.6f, -1.1f}});
}

void buildNuclear(Object& object) {
    addCircled<AirStrike>(object, nuclearMissileTemplate(), addAimingReticle).aircraft = addAircraft(object);
}

void buildNapalm(Object& object) {
    // Napalm is laid along a line, so it takes addAimed and an arrow and gets no circle template.
    auto& strike = addAimed<AirStrikeNapalm>(object, napalmTemplate());
    strike.aircraft = addAircraft(object, "weapons/bomber_napalm", {{0.25f, -2.1f}});
    strike.spriteArrow = addPart(addRadar(strike), "Arrow", loadSprite("marks/napalm_arrow"), layer::aiming);
    // The fire begins at the pointer.
    strike.spriteArrow->object().setLocalPosition({0, 5.5f});
}

void buildBlackHole(Object& object) {
    auto& strike = addCircled<BlackHoleStrike>(object, {}, addAimingSwirl);
    strike.vortex = addVortex(object);
    strike.soundFxList1 = strike.soundFxList2 = {loadClip("sound/black_hole")};
    strike.AudioSourceFx1 = object.add<AudioSource>(AudioClip(), 0.7f);
    strike.AudioSourceFx2 = object.add<AudioSource>(AudioClip(), 0.5f);
}

void buildFireBalls(Object& object) {
    addCircled<LightningFireBallStrike>(object, fireBallTemplate(), addAimingReticle);
}

void buildMines(Object& object) {
    addCircled<MineStrike>(object, mineTemplate(), addAimingReticle);
}

void buildTowerImprovement(Object& object) {
    addCircled<TowerImprovementProperties>(object);
}

// The builder isn't told which strike it builds. Strikes that share a Kind, such as
// STRIKE_PLAYER_HEALTH and STRIKE_PLAYER_MONEY, differ only in the name of their template.
template <class Kind>
void buildInstant(Object& object) {
    object.add<Kind>();
}

void buildPickup(Object& object, const std::string& strikeName) {
    object.add<Canvas>(Canvas::Space::World).sortingLayer = layer::worldCanvases;
    addPickupGlow(object);
    Image& crate = skin::addIcon(object, "Crate", Layout::centred({2.4f, 2.4f}), "weapons/pickup");
    // StrikeBonusClick sits on the crate, so it is the crate's image that has to take the pointer.
    crate.raycastTarget = true;
    crate.object().add<StrikeBonusClick>().StrikeName = strikeName;
    skin::addIcon(crate.object(), "Icon", Layout::centred({1.45f, 1.45f}), strikeIcon(strikeName));
}

}  // namespace

std::string strikeIcon(std::string_view strikeName) {
    // "STRIKE_PLAYER_HEALTH_ADS" becomes "icons/strike_player_health", so the variant shares the
    // icon of the plain strike. Lower case has to come first, since "_ads" wouldn't match the
    // capitals. The text is removed wherever it occurs, not only at the end.
    return "icons/" + replaceAll(toLowerCase(strikeName), "_ads", "");
}

std::vector<Template> strikeTemplates() {
    // Every name in aimedStrikes and instantStrikes needs an entry here. The order is free of
    // theirs, which governs the bar and the shop.
    return {{"STRIKE_BOMBER", buildBomber},
            {"STRIKE_BOMBER_EMP", buildSlowingBomber},
            {"STRIKE_NUCLEAR", buildNuclear},
            {"STRIKE_NAPALM", buildNapalm},
            {"STRIKE_BLACK_HOLE", buildBlackHole},
            {"STRIKE_FIREBALL", buildFireBalls},
            {"STRIKE_MINE", buildMines},
            {"STRIKE_TOWER_UPGRADE", buildTowerImprovement},
            {"STRIKE_TOWER_HELLFIRE", buildTowerImprovement},
            {"STRIKE_PLAYER_HEALTH", buildInstant<PlayerImprovementProperties>},
            {"STRIKE_PLAYER_HEALTH_ADS", buildInstant<PlayerImprovementProperties>},
            {"STRIKE_PLAYER_MONEY", buildInstant<PlayerImprovementProperties>},
            {"STRIKE_PLAYER_MONEY_ADS", buildInstant<PlayerImprovementProperties>},
            {"STRIKE_PLAYER_COINS", buildInstant<PlayerAddCoins>}};
}

Template pickupTemplate(const std::string& strikeName) {
    // The name is copied into the builder, which may run long after the caller's string is gone.
    return {strikeName, [strikeName](Object& object) { buildPickup(object, strikeName); }};
}

}  // namespace ember
