#include "towers/weapons/strike_weapon.h"

#include "core/data_manager.h"
#include "engine/scene/random.h"
#include "towers/point_seed.h"

namespace ember {

void StrikeWeapon::onFrame() {
    if (isUnderWay()) showFlight();
    if (status != UnitStatus::Finish) return;
    status = UnitStatus::Remove;
    end();
}

void StrikeWeapon::blastAt(Vec2 centre) {
    AreaDamageEnemies(centre, value(key::FireRadiusWeapon), value(key::Power));
}

void StrikeWeapon::reseed(Vec2 point) {
    if (DataManager::IS_INIT_RANDOM_WEAPON) rng().seed(seedOf(point));
}

}  // namespace ember
