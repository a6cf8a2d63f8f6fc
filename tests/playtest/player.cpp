#include "playtest/player.h"

#include "core/data_level.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/ui/ui.h"
#include "level/engine_level.h"
#include "level/paths/path_level.h"
#include "strikes/engine_strike.h"
#include "strikes/strike_base.h"
#include "support/test_game.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// Long enough for a panel to slide in or out, and too long for two clicks to make a double tap.
constexpr float handSeconds = 0.3f;

Key buyKeyOf(std::string_view kind) {
    const auto& kinds = EngineTower::towersByKey;
    return Key::Digit1 + static_cast<int>(std::ranges::find(kinds, kind) - kinds.begin());
}

/// Where no tower can ever stand.
Vec2 middleOfARoad() {
    const auto& roads = Managers::dataLevel->ListPathLevel;
    const auto isOnSurface = [](const auto& road) { return road->PathType != PATH_TYPE::AIR; };
    const auto road = std::ranges::find_if(roads, isOnSurface);
    return (road == roads.end() ? roads.front() : *road)->GetPoint(0.5f, 0);
}

}  // namespace

Player::Player(TestGame& game, std::string_view only) : game_(game), bareRoad_(middleOfARoad()) {
    for (const std::string_view kind : EngineTower::towersByKey) {
        const bool isLocked = lookUp(Managers::engineTower->Dictionary_TowerData, kind).btnData->isLock;
        if (!isLocked && (only.empty() || only == kind)) towerKinds_.push_back(kind);
    }
}

const EngineLevel& Player::level() const {
    return game_.level();
}

int Player::money() const {
    return level().GetMoney();
}

std::vector<Tower*> Player::towers() const {
    return Managers::engineTower->towers();
}

std::vector<const UnitEnemy*> Player::enemies() const {
    std::vector<const UnitEnemy*> found;
    for (const auto* list : {&level().TargetListGround, &level().TargetListAir, &level().TargetListSea})
        std::ranges::copy_if(*list, std::back_inserter(found), &UnitEnemy::isTargetable);
    return found;
}

std::vector<const StrikeBase*> Player::strikes() const {
    std::vector<const StrikeBase*> found;
    for (const auto& [name, stock] : Managers::engineStrike->Dictionary_StrikeCreatedList)
        if (!stock.empty() && stock.front()->isInit && stock.front()->btnData->btn->isInteractable())
            found.push_back(stock.front().get());
    return found;
}

bool Player::canReach(Vec2 point) const {
    const Vec2 pixel = game_.onScreen(point);
    const Object* hit = screen().bounds().contains(pixel) ? eventSystem().hitTest(pixel) : nullptr;
    return hit && hit->findAbove<Canvas>()->sortingLayer < Renderer::screenLayer;
}

void Player::callWave() {
    game_.click("Button_Wave");
}

bool Player::build(std::string_view kind, Vec2 point) {
    const std::size_t before = towers().size();
    game_.moveTo(game_.onScreen(point));
    game_.holdKey(buyKeyOf(kind));
    game_.wait(handSeconds);
    game_.releaseKey(buyKeyOf(kind));
    putAside();
    return towers().size() > before;
}

bool Player::upgrade(const Tower& tower) {
    if (select(tower)) game_.tapKey(Key::E);
    const bool hasBegun = tower.status == UnitStatus::Upgrade;
    putAside();
    return hasBegun;
}

void Player::setTargetMode(const Tower& tower, SEARCH_TARGET_TYPE mode) {
    if (select(tower))
        while (tower.typeSearchTarget != mode && Managers::engineTower->selectedTower) game_.tapKey(Key::Q);
    putAside();
}

void Player::turnOnAutoHellFire(const Tower& tower) {
    if (select(tower) && !tower.AutoHellFire)
        game_.clickAt(game_.centreOf(Managers::engineTower->CheckBoxAutoHellFire->object()));
    putAside();
}

void Player::launch(const std::string& strike, Vec2 point, Vec2 direction) {
    const Object& button = lookUp(Managers::engineStrike->Dictionary_StrikeButtonList, strike).btnData->object();
    game_.press(game_.centreOf(button));
    game_.moveTo(game_.onScreen(point - direction));
    game_.wait(handSeconds);
    game_.moveTo(game_.onScreen(point));
    game_.release();
    game_.wait(handSeconds);
}

bool Player::select(const Tower& tower) {
    game_.clickAt(game_.onScreen(tower.VirtualPosition));
    game_.wait(handSeconds);
    return Managers::engineTower->selectedTower.get() == &tower;
}

void Player::putAside() {
    if (canReach(bareRoad_)) game_.clickAt(game_.onScreen(bareRoad_));
    game_.wait(handSeconds);
}

}  // namespace ember
