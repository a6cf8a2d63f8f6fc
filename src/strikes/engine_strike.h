#pragma once

#include <string>

#include "core/game_manager.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

class StrikeBase;

/// The level's strike manager, reached as `Managers::engineStrike`.
class EngineStrike : public Component, public IGameManager {
public:
    /// The bonus strikes that enemies have dropped in this level.
    int WeaponBonusCount = 0;

    void Startup() override { status = ManagerStatus::Started; }

    /// Null for a name that the level has no strike of.
    StrikeBase* CreateStrike(const std::string& /*strikeName*/) { return nullptr; }
    void CreateStrikeBonus(const std::string& /*strikeBonusName*/, Vec2 /*strikePosition*/) {}
};

}  // namespace ember
