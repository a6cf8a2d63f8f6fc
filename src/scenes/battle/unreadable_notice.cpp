/*
 * Builds the hidden battle dialog with a label for the level to fill and a button that calls back
 * into the level, which keeps references to both panel and label.
 */
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/skin.h"

namespace ember {

using namespace skin;

void addUnreadableNotice(EngineLevel& level, Object& canvas) {
    Object& panel = addPlate(canvas, "Panel_Unreadable", battleDialog());
    level.Panel_Unreadable = panel;
    level.label_Unreadable = addLabel(panel, "Label_Unreadable", Layout::fill({48, 48, 48, 120}),
                                      body.sized(24).aligned(Align::Left, VerticalAlign::Top).wrapped().asWritten());
    // The handler holds level by reference, so level has to outlive the button.
    const ButtonParts back = addButton(
        panel, "Button_LeaveUnreadable", Layout::at(anchor::bottomLeft, {32, 30}, {200, 58}),
        {Face::Steel, "icons/back", 22, "sound/click_back"}, [&level] { level.ButtonClick_LeaveUnreadable(); });
    translate(*back.caption, "LABEL_BACK");
    panel.setActive(false);
}

}  // namespace ember
