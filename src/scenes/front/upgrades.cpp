/*
 * Builds the upgrade scene: a panel of towers and a panel of strikes, each with one column per
 * kind, beside a description with the buttons for buying and resetting. A column holds a portrait
 * above its numbered tiles, and its UpgradeList collects their ButtonData. What is selected
 * travels through EngineUpgrade::TowerSelected, which SelectedKind watches to update the portrait
 * and name. The scene component is created first, because the buttons call it and its fields
 * receive the labels.
 */
#include "core/texts.h"
#include "core/widgets/button_data.h"
#include "engine/audio/audio_source.h"
#include "engine/text/culture.h"
#include "frontend/engine_upgrade.h"
#include "scenes/front/front_end.h"
#include "scenes/front/stage.h"

namespace ember {
namespace {

/// The kinds of one panel, a column each.
struct Branch {
    const char* name;
    const char* titleKey;
    // Each string names the column's object and also leads to its portrait, so renaming a kind
    // affects both.
    std::vector<std::string> kinds;
    int upgradesPerKind;
};

constexpr float tileSize = 68;
// The distance from one tile to the next, which leaves a gap of 8 between tiles of 68.
constexpr float tilePitch = 76;
constexpr float headHeight = 68;
constexpr float titleHeight = 34;

// Turns a kind into the path of its sprite. "TOWER_LAZER" loses its prefix and becomes
// "towers/icon_lazer", while "STRIKE_MINE" keeps its whole name and becomes "icons/strike_mine".
std::string portraitOf(const std::string& kind) {
    constexpr std::string_view towerPrefix = "TOWER_";
    return toLowerCase(kind.starts_with(towerPrefix) ? "towers/icon_" + kind.substr(towerPrefix.size())
                                                     : "icons/" + kind);
}

/// Names and shows the tower or strike whose upgrade is described.
class SelectedKind : public Component {
public:
    SelectedKind(EngineUpgrade& scene, Image& portrait, Label& name)
        : scene_(scene), portrait_(portrait), name_(name) {}

    void onLateFrame() override {
        // Returning early means that a sprite is loaded when the selection changes and not on each
        // frame. While nothing is selected the panel keeps what it shows, which at first is the
        // emblem.
        if (scene_->TowerSelected.empty() || scene_->TowerSelected == shown_) return;
        shown_ = scene_->TowerSelected;
        portrait_->sprite = loadSprite(portraitOf(shown_));
        name_->text = localized(shown_);
    }

private:
    Ref<EngineUpgrade> scene_;
    Ref<Image> portrait_;
    Ref<Label> name_;
    // The kind shown last; empty until the first selection.
    std::string shown_;
};

// Adds one upgrade button with its price tag and gathers its parts in a ButtonData on the same
// object. Numbers start at 1: tiles 1, 2 and 3 begin at 68, 144 and 220 below the top of the
// column.
ButtonData& addTile(Object& group, int number) {
    const float top = headHeight + tilePitch * static_cast<float>(number - 1);
    Button& button = skin::addSpriteButton(group, upgradeName(number),
                                           Layout::at(anchor::top, {0, -top}, Vec2(tileSize)), "", {}, "sound/select");
    Object& tile = button.object();
    tile.add<SelectedButtonUpgrade>();
    auto& looks = tile.add<ButtonData>();
    looks.btn = button;
    looks.imgButton = button.image();
    // Reaches 4 beyond the tile on each side, so the frame surrounds the picture instead of
    // covering its edge.
    looks.img = skin::addImage(tile, "Affordable", Layout::fill(Insets::all(-4)), "ui/frame_selected");

    Object& tag = skin::addImage(tile, "Price", Layout::at(anchor::bottom, {0, -4}, {46, 22}), "ui/tag").object();
    skin::addIcon(tag, "Star", Layout::at(anchor::left, {6, 0}, {17, 17}), "icons/star");
    looks.Label1 = skin::addLabel(tag, "Label", Layout::fill({22, 0, 6, 0}), skin::caption.sized(16));
    return looks;
}

// Lays the kinds out side by side under the title. The last inset keeps the top free for that
// title. With three upgrades the tiles end at 288, inside the 300 left in a panel 344 high, so a
// fourth would need a taller panel.
void addBranch(Object& parent, const Layout& layout, const Branch& branch) {
    Object& plate = skin::addPlate(parent, branch.name, layout, skin::Plate::Bar);
    skin::translate(skin::addLabel(plate, "Title", skin::fromTop(4, titleHeight - 6, 20), skin::heading.sized(20)),
                    branch.titleKey);
    const auto count = static_cast<int>(branch.kinds.size());
    for (int i = 0; const std::string& kind : branch.kinds) {
        Object& group =
            skin::addPlate(plate, kind, skin::column(i++, count, 6, {10, 10, 10, titleHeight}), skin::Plate::Well);
        // The strikes get this tag as well, since both panels are built here.
        group.tag = "TowerData";
        // The line starts at the middle of the portrait, 34 down. With three upgrades it is 228
        // long and ends at 262, behind the last tile, which covers 220 to 288.
        const float length = tilePitch * static_cast<float>(branch.upgradesPerKind);
        skin::addImage(group, "Link", Layout::at(anchor::top, {0, -headHeight / 2}, {4, length}), "ui/white",
                       skin::faint);
        skin::addIcon(group, "Portrait", Layout::at(anchor::top, {0, 0}, {66, 66}), portraitOf(kind));
        auto& list = group.add<UpgradeList>();
        // Tiles are appended in ascending order, so upgrade 1 stands at index 0 of the list.
        for (int number = 1; number <= branch.upgradesPerKind; ++number)
            list.BtnDataList.emplace_back(addTile(group, number));
    }
}

void addDescription(EngineUpgrade& scene, Object& parent) {
    // Takes the right 340 of the board. The board is 1248 wide and the branches take 896, which
    // leaves a gap of 12 between them.
    Object& panel = skin::addPlate(parent, "Description", Layout::between({1, 0}, {1, 1}, {.left = -340}));
    skin::addImage(panel, "Glow", Layout::at(anchor::top, {0, 10}, {240, 200}), "ui/glow",
                   skin::amber.withAlpha(0.18f));
    Image& portrait = skin::addIcon(panel, "Portrait", Layout::at(anchor::top, {0, -28}, {120, 120}), "ui/emblem");
    panel.add<SelectedKind>(scene, portrait, skin::addLabel(panel, "Kind", skin::fromTop(150, 40, 28), skin::heading));
    skin::addImage(panel, "Divider", skin::fromTop(198, 2, 24), "ui/divider");
    // The insets keep the text below the divider, which ends at 200 from the top, and above the
    // buy button, which reaches up to 176 from the bottom.
    scene.labelInfo = skin::addLabel(panel, "Label_Info", Layout::fill({30, 188, 30, 214}),
                                     skin::body.sized(23).wrapped().aligned(Align::Centre, VerticalAlign::Top));

    const auto buy =
        skin::addButton(panel, "Button_Buy", skin::fromBottom(104, 72, 32),
                        {.face = skin::Face::Amber, .glyph = "icons/rate", .captionSize = 28, .sound = "sound/buy"},
                        calls(scene, &EngineUpgrade::ButtonClick_Buy));
    skin::translate(*buy.caption, "UPGRADESCENE_BUY");
    // The scene gets the whole object of the button here, not its Button component.
    scene.btnBuy = buy.object;
    const auto reset = skin::addButton(panel, "Button_Reset", skin::fromBottom(34, 54, 32),
                                       {.glyph = "icons/restart", .captionSize = 20, .sound = "sound/click_back"},
                                       calls(scene, &EngineUpgrade::ButtonClick_Reset));
    skin::translate(*reset.caption, "UPGRADESCENE_RESET");
}

// Loads every sprite under "icons/" whose name ends in `state`, in the order in which spriteNames
// lists them. If none matches, the list is empty.
std::vector<Sprite> iconsEndingIn(std::string_view state) {
    std::vector<Sprite> icons;
    for (const std::string& name : spriteNames("icons/"))
        if (name.ends_with(state)) icons.push_back(loadSprite(name));
    return icons;
}

}  // namespace

void buildUpgradeScene() {
    auto& scene = createObject("EngineUpgrade").add<EngineUpgrade>();
    scene.IconsList_Locked = iconsEndingIn("_locked");
    scene.IconsList_Bought = iconsEndingIn("_bought");
    scene.IconsList_Press = iconsEndingIn("_pressed");
    addMusic("Music/map").playOnEnable = true;

    Object& canvas = setStage(scene);
    addPainting(canvas, "workshop");
    Object& board = addRect(canvas, "Board", Layout::centred({1248, 620}, {0, -38}));
    // The two panels are 344 and 268 high, so they leave a gap of 8 on a board of 620.
    addBranch(board, Layout::at(anchor::topLeft, {0, 0}, {896, 344}),
              {"Towers",
               "UPGRADESCENE_TOWERS",
               {"TOWER_MACHINE_GUN", "TOWER_NITROGEN", "TOWER_LAZER", "TOWER_ROCKET_LAUNCHER", "TOWER_LIGHTNING",
                "TOWER_FLAMETHROWER", "TOWER_HOWITZER", "TOWER_TORNADO"},
               3});
    addBranch(board, Layout::at(anchor::bottomLeft, {0, 0}, {896, 268}),
              {"Strikes",
               "UPGRADESCENE_STRIKES",
               {"STRIKE_BOMBER", "STRIKE_BOMBER_EMP", "STRIKE_MINE", "STRIKE_NAPALM", "STRIKE_FIREBALL",
                "STRIKE_BLACK_HOLE", "STRIKE_NUCLEAR", "STRIKE_TOWER_UPGRADE", "STRIKE_TOWER_HELLFIRE"},
               2});
    addDescription(scene, board);

    const Header header = addHeader(canvas, "LABEL_UPGRADE", calls(scene, &EngineUpgrade::ButtonClick_Back));
    skin::translate(header.backCaption, "LABEL_BACK");
    // The count goes to the right end of the header, the side that its back button and title leave
    // free.
    scene.labelStars = addStarCount(header.band, Layout::at(anchor::right, {0, 0}, {140, 52}));
}

}  // namespace ember
