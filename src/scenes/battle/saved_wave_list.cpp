/*
 * Builds the dialog of saved waves: a scrolling list, a button back and a hint. It makes no rows
 * itself, but gives the level the list's content and a template whose builder sets up one row in a
 * cell. A row's widgets are gathered in a ButtonClickParam on its load button, through which they
 * can be filled in later.
 */
#include "core/widgets/button_click.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/skin.h"

namespace ember {
namespace {

using namespace skin;

// The parameters live on the button's own object; the caller fills in the rest through the
// returned reference.
ButtonClickParam& bind(const ButtonParts& parts) {
    auto& click = parts.object.add<ButtonClickParam>();
    click.Btn = parts.button;
    return click;
}

// Meant for the left corners: y grows upwards, so the top one is moved down by 8 and any other up
// by 10. The icon starts hidden.
Image& addRoadIcon(Object& row, std::string name, Vec2 corner, std::string_view sprite) {
    const Vec2 inset{10, corner == anchor::topLeft ? -8 : 10};
    Image& icon = addIcon(row, std::move(name), Layout::at(corner, inset, {22, 22}), sprite, dim);
    icon.object().setActive(false);
    return icon;
}

// Load and delete are siblings in the cell: load leaves 54 units free at the right, and delete
// takes 52 of them, which keeps a gap of 2.
void buildRow(Object& cell) {
    const ButtonParts load = addButton(cell, "Button_LoadWave", Layout::fill({0, 0, 54, 0}), {});
    ButtonClickParam& row = bind(load);
    row.ImgLeftTop = addRoadIcon(load.object, "Air", anchor::topLeft, "icons/target_air");
    row.ImgLeftBottom = addRoadIcon(load.object, "Sea", anchor::bottomLeft, "icons/target_sea");
    row.Label = load.caption;
    row.Label->style.align = Align::Left;
    // The margins clear the icons, which end at 10 + 22 = 32, and the right-hand labels, which
    // reach in 14 + 124 = 138.
    rectOf(row.Label->object()).setLayout(Layout::fill({40, 6, 140, 3}));
    row.LabelTop = addLabel(load.object, "Label_Lives", Layout::at(anchor::topRight, {-14, -7}, {124, 24}),
                            figure.sized(18).aligned(Align::Right));
    row.LabelBottom = addLabel(load.object, "Label_Date", Layout::at(anchor::bottomRight, {-14, 10}, {124, 22}),
                               note.aligned(Align::Right).asWritten());

    const Layout corner = Layout::between(anchor::bottomRight, anchor::topRight, {-52, 0, 0, 0});
    // The row keeps the delete button's parameters, so both buttons can be reached from the row.
    row.ButtonClickOptions = bind(addButton(cell, "Button_DeleteWave", corner, {Face::Steel, "icons/delete", 0}));
}

/// Opens the list at the waves that the player has just been through.
class ScrollToCurrentWave : public Component {
public:
    ScrollToCurrentWave(EngineLevel& level, ScrollView& view) : level_(level), view_(view) {}

    // The rows are arranged first, because the position is a fraction of the content's height. 1
    // is the top and 0 the bottom: wave 6 of 20 has 5 behind it and gives 1 - 5 / 20 = 0.75. A
    // wave past AllWaves stops at the bottom.
    void onEnable() override {
        view_->content->object().get<GridLayout>().arrange();
        const auto behind = static_cast<float>(level_->CurrentWave - 1);
        view_->setVerticalNormalizedPosition(1 - clamp01(behind / static_cast<float>(level_->AllWaves)));
    }

private:
    Ref<EngineLevel> level_;
    Ref<ScrollView> view_;
};

}  // namespace

void addSavedWaveList(EngineLevel& level, Object& dialogs) {
    Object& panel = addPlate(dialogs, "PanelGameLoadWave", battleDialog());
    translate(addTitle(panel, 420), "LABEL_SAVED_WAVES");
    level.PanelGameLoadWave = panel;
    const ListParts list = addList(panel, "Waves", Layout::fill({32, 100, 32, 48}), {374, 64});
    level.ContentGameLoadWave = list.content;
    // Sits on the panel, so that switching the panel on is what scrolls the list.
    panel.add<ScrollToCurrentWave>(level, list.view);
    level.ButtonClickGameWaveTemplate = {"WaveRow", buildRow};

    const ButtonParts back =
        addButton(panel, "Button_LoadBack", Layout::at(anchor::bottomLeft, {32, 30}, {200, 58}),
                  {Face::Steel, "icons/back", 22, "sound/click_back"}, [&level] { level.ButtonClick_GameLoad_Back(); });
    translate(*back.caption, "LABEL_BACK");
    translate(addLabel(panel, "Hint", Layout::at(anchor::bottomRight, {-36, 30}, {570, 58}),
                       note.sized(18).aligned(Align::Right).wrapped()),
              "LABEL_SAVED_WAVES_HINT");
    panel.setActive(false);
}

}  // namespace ember
