/*
 * Supplies the templates from which mortar shells, missiles and tornado missiles are built. Each
 * function pairs a name with a builder that runs on a given Object: it adds the weapon component
 * and its model through addShell, then the smoke or rocket motor, then the sounds. The missile
 * builders capture detail by value, so the level of detail is fixed when the template is made and
 * not when a missile is.
 */
#include "scenes/battle/shell_templates.h"

#include "engine/render/particle_system.h"
#include "scenes/battle/weapon_parts.h"
#include "scenes/effects/weapon_effects.h"
#include "scenes/layers.h"
#include "towers/weapons/w_missile.h"
#include "towers/weapons/w_mortal.h"
#include "towers/weapons/w_tornado.h"

namespace ember {
namespace {

// Kind has to derive from Weapon. The type is passed separately and is not checked against Kind,
// so each call must keep the two in step.
template <class Kind>
Weapon& addShell(Object& object, WEAPON_TYPE type, std::string_view sprite) {
    auto& shell = object.add<Kind>();
    shell.WeaponType = type;
    addWeaponModel(shell, loadSprite(sprite), layer::shells, layer::shellShadows);
    return shell;
}

// Flame and smoke share one child, 0.4 below the missile's origin in its own space, so both turn
// with it.
void addRocketMotor(Weapon& missile, Detail detail) {
    Object& tail = missile.object().addChild("Tail", {0, -0.4f});
    missile.particleFlame = addMissileFlame(tail);
    missile.particleSmoke = addMissileSmoke(tail, detail);
}

}  // namespace

Template mortarShellTemplate() {
    return {"WeaponMortal", [](Object& object) {
                Weapon& shell = addShell<WMortal>(object, WEAPON_TYPE::MORTAL, "weapons/shell");
                shell.particleSmoke = addShellSmoke(object);
                addWeaponSounds(shell, {"sound/howitzer_fire", 3, 0.6f}, {"sound/shell_hit", 3, 0.55f});
            }};
}

Template missileTemplate(Detail detail) {
    return {"WeaponMissile", [detail](Object& object) {
                Weapon& missile = addShell<WMissile>(object, WEAPON_TYPE::MISSLE, "weapons/missile_0");
                addRocketMotor(missile, detail);
                addWeaponSounds(missile, {"sound/rocket_launch", 3, 0.3f}, {"sound/missile_hit", 3, 0.4f});
            }};
}

Template tornadoMissileTemplate(Detail detail) {
    return {"WeaponTornado", [detail](Object& object) {
                Weapon& missile = addShell<WTornado>(object, WEAPON_TYPE::TORNADO, "weapons/tornado_0");
                missile.OffsetShadow = 0.8f;
                addRocketMotor(missile, detail);
                addWeaponSounds(missile, {"sound/tornado_launch", 3, 0.35f}, {"sound/shell_hit", 3, 0.45f});
            }};
}

}  // namespace ember
