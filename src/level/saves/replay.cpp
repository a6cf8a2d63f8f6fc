/*
 * Carries out logged events by calling the handlers of the level, the towers, the strikes and the
 * shop. The table `actions` ties each event's name to a function and to the least that its record
 * must hold. `checkReplayable` has to pass a record before `replay` gets it, because the functions
 * index the record's lists unchecked. Commands to a tower go through `command`, which finds the
 * tower by name and position and selects it for the call.
 */
#include "level/saves/replay.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/ui/controls.h"
#include "level/engine_audio.h"
#include "level/engine_level.h"
#include "strikes/engine_shop.h"
#include "strikes/engine_strike.h"
#include "strikes/strike_base.h"
#include "towers/engine_tower.h"
#include "towers/tower.h"

namespace ember {
namespace {

/// The kind of tower, the strike or the offer that a record is about.
const std::string& subjectOf(const GameLogBase& record) {
    // Valid only for events whose row in `actions` asks for two texts, since the first is the
    // event's name.
    return record.S[1];
}

void callWave(const GameLogBase&) {
    Managers::engineLevel->ButtonClick_WAVE();
}

void build(const GameLogBase& record) {
    EngineTower& towers = *Managers::engineTower;
    const TowerData* kind = findIn(towers.Dictionary_TowerData, subjectOf(record));
    // An unknown kind, one without a button, or one whose button is disabled or already pressed
    // builds nothing; the record is then passed over silently.
    if (!kind || !kind->btnData || !kind->btnData->btn->isInteractable() || kind->isButtonPress) return;
    if (Managers::engineLevel->GetMoney() < kind->Price) return;

    Managers::engineAudio->playSound(Managers::engineAudio->SOUND_BUILDING);
    Tower& tower = towers.createTower(subjectOf(record), record.V[0]);
    tower.Init();
    towers.TowerCreateHandler(tower, false);
}

/// Selects the record's tower for the time of one command.
template <class Command>
void command(const GameLogBase& record, Command handler) {
    EngineTower& towers = *Managers::engineTower;
    for (Tower* tower : towers.towers()) {
        // A tower has no number in the log, so its kind and place identify it. The limit applies
        // to the squared distance: 1e-10 means that the tower must stand less than 0.00001 from
        // the logged position.
        if (tower->UnitName != subjectOf(record) || squaredLength(tower->VirtualPosition - record.V[0]) >= 1e-10f)
            continue;
        // The handlers take no tower and act on the selected one. The earlier selection is put
        // back afterwards, so the replay does not disturb what is selected on screen.
        const Ref<Tower> selected = std::exchange(towers.selectedTower, tower);
        std::invoke(handler, towers);
        towers.selectedTower = selected;
    }
}

// Taking the handler as a template argument makes each instance a plain function of a record,
// which `Action::perform` can point to.
template <void (EngineTower::*Handler)()>
void press(const GameLogBase& record) {
    command(record, Handler);
}

void cyclePriority(const GameLogBase& record) {
    command(record, [&](EngineTower& towers) { towers.ButtonClick_TowerChangePriorityTargetType(record.I[0]); });
}

void setAutoHellFire(const GameLogBase& record) {
    // The switch is logged as an integer: 0 turns it off, anything else on.
    command(record, [&](EngineTower& towers) { towers.setAutoHellFire(record.I[0] != 0); });
}

void launchStrike(const GameLogBase& record) {
    const auto* stock = findIn(Managers::engineStrike->Dictionary_StrikeCreatedList, subjectOf(record));
    if (!stock || stock->empty()) return;

    // Fetched before its removal is started, as the front of the stock may be another strike after
    // that.
    StrikeBase& strike = *stock->front();
    Managers::engineLevel->startRoutine(Managers::engineStrike->DeleteStrikeBase(strike));
    strike.UpgradeStrike(static_cast<float>(strike.UpgradeLevel));
    // Comes after the upgrade, so that the logged figures are the ones in force at the launch.
    strike.takeLoggedFigures(record.F);
    // The table guarantees one position. Exactly two choose the launch with two points; otherwise
    // the first alone is used.
    if (record.V.size() == 2)
        strike.Launching(record.V[0], record.V[1]);
    else
        strike.Launching(record.V[0]);
}

void buyStrikes(const GameLogBase& record) {
    Managers::engineShop->ButtonClick_BuyWeapons(subjectOf(record));
}

void buyCoins(const GameLogBase& record) {
    Managers::engineShop->ButtonClick_BuyCoins(subjectOf(record));
}

struct Action {
    // Compared with the first text exactly, upper and lower case included.
    std::string_view event;
    /// How many of each a record must hold, the event's name included.
    std::size_t texts, integers, vectors;
    void (*perform)(const GameLogBase&);
};

// The counts are minimums, so a record may hold more. "set priority" with 2, 1, 1 needs its name
// and the tower's kind, one integer and one position. An event added here needs counts that cover
// every index its function reads.
constexpr Action actions[]{
    {"wave", 1, 0, 0, callWave},
    {"build", 2, 0, 1, build},
    {"upgrade", 2, 0, 1, press<&EngineTower::ButtonClick_Upgrade>},
    {"sale", 2, 0, 1, press<&EngineTower::ButtonClick_Sale>},
    {"hellfire", 2, 0, 1, press<&EngineTower::ButtonClick_HellFire>},
    {"set optimal", 2, 0, 1, press<&EngineTower::ButtonClick_Optimal>},
    {"set nearesttower", 2, 0, 1, press<&EngineTower::ButtonClick_NearestTower>},
    {"set nearestpath", 2, 0, 1, press<&EngineTower::ButtonClick_NearestPath>},
    {"set strong", 2, 0, 1, press<&EngineTower::ButtonClick_Strong>},
    {"set weak", 2, 0, 1, press<&EngineTower::ButtonClick_Weak>},
    {"set priority", 2, 1, 1, cyclePriority},
    {"autohellfire", 2, 1, 1, setAutoHellFire},
    {"airstrike", 2, 0, 1, launchStrike},
    {"buy weapons", 2, 0, 0, buyStrikes},
    {"buy coins", 2, 0, 0, buyCoins},
};

const Action* actionOf(const GameLogBase& record) {
    // Reads the first text, so the record must have one; `checkReplayable` tests that before it
    // calls this.
    const auto* action = std::ranges::find(actions, record.S[0], &Action::event);
    return action == std::end(actions) ? nullptr : action;
}

}  // namespace

void checkReplayable(const GameLogBase& record) {
    if (record.S.empty()) throw std::invalid_argument("It names no event");
    const Action* action = actionOf(record);
    // An event that is not in the table is no error: the record passes, and `replay` later does
    // nothing with it.
    if (!action) return;
    if (record.S.size() < action->texts || record.I.size() < action->integers || record.V.size() < action->vectors)
        throw std::invalid_argument(fmt::format("It lacks what \"{}\" needs", action->event));
}

void replay(const GameLogBase& record) {
    if (const Action* action = actionOf(record)) action->perform(record);
}

}  // namespace ember
