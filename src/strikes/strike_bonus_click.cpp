/*
 * Pointer and timer, which runs only while the game does, both end in `ButtonHandler`, which asks
 * for the strike once and destroys the pickup's whole tree.
 */
#include "strikes/strike_bonus_click.h"

#include "core/managers.h"
#include "engine/scene/scene.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "strikes/engine_strike.h"

namespace ember {

void StrikeBonusClick::onFixedStep() {
    if (!Managers::isGameWork_cached) return;
    timeLeft -= GameTime::fixedStep;
    if (timeLeft <= 0) ButtonHandler();
}

void StrikeBonusClick::ButtonHandler() {
    // The flag is set last, so a refused call leaves the pickup collectable.
    if (StrikeName.empty() || Managers::engineLevel->isOptions || std::exchange(isPress, true)) return;
    Managers::engineStrike->CreateStrike(StrikeName);
    Managers::engineAudio->playButtonBonus();

    Object* root = &object();
    while (root->parent()) root = root->parent();
    root->destroy();
}

}  // namespace ember
