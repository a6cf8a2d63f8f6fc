/*
 * Hits its target directly and points a beam at it, which is cleared when the attack ends or an
 * upgrade begins.
 */
#include "towers/kinds/lazer.h"

#include "engine/render/line_renderer.h"
#include "towers/visuals/plasma_renderer.h"

namespace ember {

void Lazer::Init() {
    InitBefore();
    if (lazerEffect1) lazerEffect1->trRotate = gTower;
}

void Lazer::EndAttack() {
    stopFireSound();
    clearBeam();
}

// Power is boosted in the dictionary itself, so `EndHellFire` must write the saved value back
// there.
void Lazer::StartHellFire() {
    lineTrace1->setWidth(lineTrace1Width * 2);
    boost(Dictionary_CurrentValue[key::Power], PowerCurrent__SAVE);
}

void Lazer::EndHellFire() {
    lineTrace1->setWidth(lineTrace1Width);
    Dictionary_CurrentValue[key::Power] = PowerCurrent__SAVE;
}

void Lazer::TowerFire() {
    hitTarget();
    if (lazerEffect1) lazerEffect1->SetTarget(*FirePoint, *TargetUnitEnemy);
}

void Lazer::clearBeam() {
    if (lazerEffect1) lazerEffect1->ClearTarget();
}

}  // namespace ember
