#pragma once

#include "core/game_manager.h"
#include "engine/scene/component.h"

namespace ember {

/// The level's shop, reached as `Managers::engineShop`.
class EngineShop : public Component, public IGameManager {
public:
    /// The shop is open.
    bool isShop = false;
    /// The lives, money and other strikes bought in this level.
    int HealthCount = 0;
    int MoneyCount = 0;
    int WeaponCount = 0;

    void Startup() override { status = ManagerStatus::Started; }
    void UpdateUI_Coins() {}
};

}  // namespace ember
