#pragma once

#include "engine/ui/rect_transform.h"

namespace ember {

class EngineAudio;
class EngineLevel;
class Object;

/// Adds the whole screen and binds it to the level.
void addBattleScreen(EngineLevel& level, EngineAudio& audio);

/// Where the options and the saved waves lie, with room for a verdict above them.
inline Layout battleDialog() {
    return Layout::centred({860, 480}, {0, -20});
}

// Its pieces, from the bottom up.

/// The status bar, the lines under it and the frame rate.
void addStatusDisplay(EngineLevel& level, Object& hud);
/// The buttons of the top, bottom and options bars, and the one that hides the bars.
void addBattleButtons(EngineLevel& level, Object& hud);
void addVictoryScreen(EngineLevel& level, Object& canvas);
/// The options, with the list of saved waves over them. After a loss they are the screen of the defeat.
void addOptionsScreen(EngineLevel& level, EngineAudio& audio, Object& canvas);
void addSavedWaveList(EngineLevel& level, Object& canvas);

}  // namespace ember
