#pragma once

#include <memory>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "scenes/battle/battle_bars.h"

namespace ember {

class EngineAudio;
class EngineLevel;
class Object;

/// Adds the whole screen and binds it to the level, with the bars that may move where the arrangement has them.
void addBattleScreen(EngineLevel& level, EngineAudio& audio, std::shared_ptr<const bars::Arrangement> arrangement);
/// Moves the bars that may move to where the arrangement has them.
void placeTheBars(const EngineLevel& level, const bars::Arrangement& arrangement);

// The bars as the player sees them: a tower may not stand under them, the tower panel keeps clear of them, and the
// opening view keeps the roads clear of them.

/// Where a bar's pictures lie when its rectangle takes that layout, on a screen of that size, in the interface's units.
Rect drawnAt(Object& bar, const Layout& layout, Vec2 canvasSize);
/// The bars that stand in one place, each with its layout.
std::vector<std::pair<Object*, Layout>> fixedBars(const EngineLevel& level);
Object& movableBar(const EngineLevel& level, bars::Movable bar);
/// Every bar where it stands when shown, as its pictures cover the screen, in pixels: those that stand in one place,
/// those that may move where the arrangement has them, and the strips that tell what goes on while they say something.
std::vector<Rect> barsOnScreen(const EngineLevel& level, const bars::Arrangement& arrangement);
/// Lets each bar fade until the field shows through it while an enemy passes beneath it: where no place of the bars
/// keeps every road clear, as where roads run along the map's top or bottom at the widest shapes, the player still
/// sees what comes.
void fadeBarsOverEnemies(EngineLevel& level, Object& hud);

/// Where the options and the saved waves lie, with room for a verdict above them.
inline Layout battleDialog() {
    return Layout::centred({860, 480}, {0, -20});
}

// Its pieces, from the bottom up.

/// The status bar, the strips that tell what goes on and the frame rate.
void addStatusDisplay(EngineLevel& level, Object& hud);
/// The buttons of the top, bottom and options bars, and the one that hides the bars.
void addBattleButtons(EngineLevel& level, Object& hud);
void addVictoryScreen(EngineLevel& level, Object& hud);
/// The shop's manager, and its panel over a backdrop.
void addShop(EngineLevel& level, Object& hud);
/// The strike manager with its templates, and the strike bar.
void addStrikes(EngineLevel& level, Object& hud);
void addOptionsScreen(EngineLevel& level, EngineAudio& audio, Object& dialogs);
void addSavedWaveList(EngineLevel& level, Object& dialogs);
/// A loss opens both dialogs at once. This lets the verdict come first, and fades them in for the `hud` under it.
void addDefeatScreen(const EngineLevel& level, Object& hud, Object& dialogs);
/// What the level shows, over its fade, when one of its documents cannot be read.
void addUnreadableNotice(EngineLevel& level, Object& canvas);

}  // namespace ember
