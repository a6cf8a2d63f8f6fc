#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "core/records/table_records.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ember {

class ButtonSendMessage;
class ScrollView;
class StrikeBase;
class StrikeManager;

/// The level's strike manager, reached as `Managers::engineStrike`. It makes strikes by name, keeps the player's stock
/// of each kind and shows it on that kind's button.
class EngineStrike : public Component, public IGameManager {
public:
    struct StrikeButtonItem {
        Ref<ButtonData> btnData;
        Ref<ButtonSendMessage> buttonMsg;

        // Read by nothing.
        std::string StrikeName;
        ItemFields Dictionary_Data;
    };

    // Bound by the scene. Every template and object bears the name of its strike.

    std::vector<Template> StrikeTemplate, ClickBonusStrikeTemplate;
    /// The first carry a `StrikeManager` each, the second a `ButtonData` and a `ButtonSendMessage`.
    std::vector<Ref<Object>> StrikeManagerObjects, ButtonStrikeObjects;
    /// For a strike bar that scrolls, which it does not while a strike is aimed. May be missing.
    Ref<ScrollView> ScrollPanelStrike;

    // Filled at start-up, by the strike's name.

    OrderedMap<std::string, Template> Dictionary_StrikeTemplate, Dictionary_ClickBonusStrikeTemplate;
    OrderedMap<std::string, StrikeData> Dictionary_StrikeData;
    OrderedMap<std::string, StrikeButtonItem> Dictionary_StrikeButtonList;
    OrderedMap<std::string, Ref<StrikeManager>> Dictionary_StrikeManagerList;
    /// The stock. The first of a list is the oldest, and the next to be launched.
    OrderedMap<std::string, std::vector<Ref<StrikeBase>>> Dictionary_StrikeCreatedList;
    /// The stock is being changed or walked. Nobody keeps it set across a wait.
    bool bListStrikeLock = false;

    /// The bonus strikes that enemies have dropped in this level.
    int WeaponBonusCount = 0;

    void Startup() override;

    /// Whether the level being played offers that strike.
    static bool isOffered(std::string_view strikeName);

    /// A strike that has a button joins the stock; any other acts when it starts. Null for a name without a record or
    /// a template.
    StrikeBase* CreateStrike(const std::string& strikeName);
    /// Drops a pickup.
    void CreateStrikeBonus(const std::string& strikeBonusName, Vec2 strikePosition);

    Routine AddStrikeToList(Ref<StrikeBase> strikeBase);
    /// Takes a strike out of the stock, to be launched.
    Routine DeleteStrikeBase(Ref<StrikeBase> strikeBase);
    /// Points the button at the first strike held.
    void InitButtonStrike(std::string_view strikeName);
    /// Shows the stock on the button.
    void UpdateUI(std::string_view strikeName);

    /// Waits until the stock is free, and runs `action` with the flag set.
    template <class Action>
    Routine withStock(Action action) {
        while (bListStrikeLock) co_await nextFixedStep();
        bListStrikeLock = true;
        guarded(action);
        bListStrikeLock = false;
    }

private:
    void bindButton(Object& button);
};

}  // namespace ember
