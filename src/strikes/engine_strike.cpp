/*
 * Fills the strike tables once at start-up, then keeps the stock and the buttons in step. A strike
 * goes from its template into the list under its name, is aimed through the button that points at
 * the front of that list, and leaves the list when it is launched. Both changes to a list go
 * through withStock, as routines can overlap, and the button is refreshed afterwards. Startup has
 * to come first, because the other calls look names up in the tables that it fills.
 */
#include "strikes/engine_strike.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/managers.h"
#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "strikes/button_send_message.h"
#include "strikes/label_text.h"
#include "strikes/strike_base.h"
#include "strikes/strike_manager.h"

namespace ember {

void EngineStrike::Startup() {
    status = ManagerStatus::Initializing;
    for (const Template& recipe : StrikeTemplate) insertNew(Dictionary_StrikeTemplate, recipe.name, recipe);
    for (const Template& recipe : ClickBonusStrikeTemplate)
        insertNew(Dictionary_ClickBonusStrikeTemplate, recipe.name, recipe);
    Dictionary_StrikeData.clear();
    Managers::dataManager->CopyDictionaryStrikeData(Dictionary_StrikeData);

    for (const Ref<Object>& button : ButtonStrikeObjects) bindButton(*button);
    for (const Ref<Object>& controller : StrikeManagerObjects) {
        insertNew(Dictionary_StrikeManagerList, controller->name, controller->get<StrikeManager>());
        // The empty list has to exist from the start: AddStrikeToList adds to a list that it finds
        // and never makes one.
        insertNew(Dictionary_StrikeCreatedList, controller->name, {});
    }
    status = ManagerStatus::Started;
}

bool EngineStrike::isOffered(std::string_view strikeName) {
    const LevelData& level = lookUp(Managers::dataManager->Dictionary_LevelData, userData().CurrentLevelName);
    return std::ranges::find(level.AvailableStrike, strikeName) != level.AvailableStrike.end();
}

void EngineStrike::bindButton(Object& button) {
    auto* looks = button.find<ButtonData>();
    insertNew(Dictionary_StrikeButtonList, button.name, {looks, button.find<ButtonSendMessage>(), button.name});
    if (!looks) return;
    if (!isOffered(button.name)) return looks->LockButton();
    setText(looks->Label1, "");
    setText(looks->Label2, "");
    // Nothing is in stock yet. UpdateUI enables the button when the first strike is held.
    looks->DisableButton();
}

StrikeBase* EngineStrike::CreateStrike(const std::string& strikeName) {
    const Template* recipe = findIn(Dictionary_StrikeTemplate, strikeName);
    if (!recipe || !*recipe || !Dictionary_StrikeData.contains(strikeName)) return nullptr;

    auto& strike = instantiate(*recipe).get<StrikeBase>();
    // The name and the button are set before the routine starts, because AddStrikeToList reads the
    // name from the strike. That routine waits while the stock is locked, so the caller may get
    // the strike before it is in the list.
    strike.StrikeName = strikeName;
    if (const StrikeButtonItem* button = findIn(Dictionary_StrikeButtonList, strikeName)) {
        strike.btnData = button->btnData;
        startRoutine(AddStrikeToList(strike));
    }
    return &strike;
}

void EngineStrike::CreateStrikeBonus(const std::string& strikeBonusName, Vec2 strikePosition) {
    if (Dictionary_StrikeData.contains(strikeBonusName))
        instantiate(lookUp(Dictionary_ClickBonusStrikeTemplate, strikeBonusName), strikePosition);
}

Routine EngineStrike::AddStrikeToList(Ref<StrikeBase> strikeBase) {
    const std::string name = strikeBase->StrikeName;
    co_await withStock([&] {
        if (auto* held = findIn(Dictionary_StrikeCreatedList, name)) held->push_back(strikeBase);
    });
    UpdateUI(name);
    InitButtonStrike(name);
}

Routine EngineStrike::DeleteStrikeBase(Ref<StrikeBase> strikeBase) {
    const std::string name = strikeBase->StrikeName;
    if (auto* held = findIn(Dictionary_StrikeCreatedList, name)) {
        co_await withStock([&] { std::erase(*held, strikeBase); });
        // Aiming has disabled the button, so it is enabled here for the strikes that remain. If
        // this was the last one, UpdateUI below finds a count of 0 and disables it again.
        strikeBase->btnData->EnableButton();
        InitButtonStrike(name);
    }
    UpdateUI(name);
}

void EngineStrike::InitButtonStrike(std::string_view strikeName) {
    const auto* held = findIn(Dictionary_StrikeCreatedList, strikeName);
    const StrikeButtonItem* button = findIn(Dictionary_StrikeButtonList, strikeName);
    // With an empty list the old target stays, and UpdateUI keeps the button disabled meanwhile.
    if (held && button && !held->empty()) button->buttonMsg->Target = held->front();
}

void EngineStrike::UpdateUI(std::string_view strikeName) {
    const StrikeButtonItem* button = findIn(Dictionary_StrikeButtonList, strikeName);
    if (!button) return;

    ButtonData& looks = *button->btnData;
    const std::size_t count = lookUp(Dictionary_StrikeCreatedList, strikeName).size();
    // An empty stock shows no number instead of 0. Going from 2 held to 1, for example, the first
    // label reads "1", the second is cleared and the button stays enabled.
    setText(looks.Label1, count > 0 ? std::to_string(count) : "");
    if (count == 1) setText(looks.Label2, "");
    if (looks.btn->isInteractable() != (count > 0)) looks.setButtonEnabled(count > 0);
}

}  // namespace ember
