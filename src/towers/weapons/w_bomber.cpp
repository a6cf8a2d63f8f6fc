/*
 * Flies bombs and missiles in fixed steps until they arrive, then bursts them; the frames in
 * between only show the flight. Each start hook runs Init, sets a speed, and lets a saved flight
 * overwrite both last.
 */
#include "towers/weapons/w_bomber.h"

#include "engine/scene/random.h"

namespace ember {

void WBomber::onStart() {
    Init();
    reseed(TargetPoint);
    WeaponVelosity = rng().range(value(key::WeaponVelosityMin), value(key::WeaponVelosityMax));
    takeUpSaved();
}

void WBomber::takeUpSaved() {
    if (!saved()) return;
    takeUpFlight();
    WeaponVelosity = saved()->speed;
}

void WBomber::onFixedStep() {
    if (!isUnderWay()) return;
    if (hasArrived() || WeaponVelosity <= 0) {
        status = UnitStatus::Finish;
        // A weapon without a blast radius finishes without a burst.
        if (Dictionary_CurrentValue.contains(key::FireRadiusWeapon)) burst();
        return;
    }
    beginStep(WeaponVelosity);
    fly();
}

void WBomber::fly() {
    MoveWeapon();
    RotateWeapon();
}

void WBomber::showFlight() {
    chase(WeaponVelosity);
    showFall(0.5f);
}

void WBomberEmp::burst() {
    AreaFreezeDamageEnemies(TargetPoint, value(key::FireRadiusWeapon), value(key::Power), value(key::VelosityCoeff),
                            value(key::LifeTime));
}

void WMissleNuclear::onStart() {
    // Comes before takeUpSaved, which replaces it with the saved length. That one is already
    // scaled, so the factor is not applied twice.
    MaxTargetDistance *= 0.35f;
    Init();
    WeaponVelosity = value(key::WeaponVelosity);
    takeUpSaved();
}

// With 10 units to go at the start and a speed of 4, it flies straight once LifeTime passes 5.
void WMissleNuclear::fly() {
    // One that has missed its point circles it for ever, so after twice its way it stops minding how fast it can turn.
    if (LifeTime * WeaponVelosity > 2 * beginTargetDistance)
        WBomber::fly();
    else
        MoveRotateWeaponFoward(GetOffsetVector());
}

void WMissleNuclear::showFlight() {
    chase(WeaponVelosity);
    showFall(0.7f);
}

}  // namespace ember
