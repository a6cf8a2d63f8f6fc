/*
 * Builds the campaign map: a strip of level cards that turns page by page, a bar of difficulties
 * and the action buttons. buildLevelScene creates the LevelScene component and passes it to the
 * helpers, which store their widgets in its fields and tie buttons to its handlers. The cards are
 * not made here; the scene gets buildCard as a template along with the pictures. At run time two
 * small components keep the strip alive: Pager turns pages and updates the arrows, and Spotlight
 * styles each card by its distance from the middle.
 */
#include "core/widgets/button_data.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/animation.h"
#include "engine/storage/resources.h"
#include "frontend/helpers/scroll_snap.h"
#include "frontend/level_scene.h"
#include "frontend/map_icon_data.h"
#include "scenes/front/front_end.h"
#include "scenes/front/stage.h"

namespace ember {
namespace {

using DataManagerDefine::difficulties;
using skin::Face;

constexpr Vec2 cardSize{LevelScene::WIDTH_LEVEL_ITEM, LevelScene::HEIGHT_LEVEL_ITEM};
// Enlarges the strip's viewport and so the cards in it. Sizes and positions on the canvas outside
// the viewport have to multiply by it themselves, as the band's height and the arrows' offset do.
constexpr float stripScale = 1.25f;

/// Lets a card shrink and darken as it leaves the middle of the strip.
class Spotlight : public Component {
public:
    Spotlight(Image& veil, Image& frame) : veil_(veil), frame_(frame) {}

    void onLateFrame() override {
        // The content moves and the cards stay put within it, so the sum of both positions is the
        // card's distance from the middle, here in card widths. The card must therefore be a
        // direct child of the content.
        const float offCentre =
            std::abs(object().parent()->localPosition().x + object().localPosition().x) / cardSize.x;
        // A centred card gets 1: full size, no veil, full highlight. From one card width outwards
        // it is 0, giving a scale of 0.84, a veil at 0.45 and no highlight.
        const float lit = easeInOut(1 - clamp01(offCentre));
        object().setLocalScale(lerp(0.84f, 1, lit));
        veil_->color.a = 0.45f * (1 - lit);
        frame_->color.a = lit;
    }

private:
    Ref<Image> veil_, frame_;
};

/// Turns the strip's pages with the wheel and the arrow keys, and switches off an arrow button that leads nowhere.
class Pager : public Component, public WheelHandler {
public:
    Pager(HorizontalScrollSnap& snap, Button& previous, Button& next) : snap_(snap), previous_(previous), next_(next) {}

    // Scrolling up goes to the previous page. The scroll view's own wheel step is set to 0 in
    // addStrip, so one notch does not move the strip twice.
    void onWheel(const PointerEvent& event) override { snap_->turnPages(event.wheelNotches > 0 ? -1 : 1); }
    void onFrame() override {
        if (input().wasPressed(Key::Left)) snap_->turnPages(-1);
        if (input().wasPressed(Key::Right)) snap_->turnPages(1);
        // Pages count from 1 to Screens, so with a single page both arrows are off. Checking on
        // every frame covers each way of turning a page, dragging included.
        previous_->setInteractable(snap_->currentItem > 1);
        next_->setInteractable(snap_->currentItem < snap_->Screens);
    }

private:
    Ref<HorizontalScrollSnap> snap_;
    Ref<Button> previous_, next_;
};

void addResults(Object& picture, MapIconData& card) {
    card.imgBlack =
        skin::addImage(picture, "Results", skin::fromBottom(0, 52), "ui/white", Color::hex(0x070b11, 0.82f));
    // Pointers to the card's fields let one loop create the labels and store them where the card
    // expects them.
    const std::pair<Ref<Label>*, Ref<Label>*> results[] = {{&card.txtPointsName, &card.txtPointsValue},
                                                           {&card.txtHealthName, &card.txtHealthValue},
                                                           {&card.txtTimeName, &card.txtTimeValue}};
    for (int i = 0; const auto& [name, value] : results) {
        Object& cell = addRect(card.imgBlack->object(), "Result", skin::column(i++, 3, 4, Insets::sides(8, 2)));
        *name = skin::addLabel(cell, "Name", skin::fromTop(2, 18), skin::note.sized(14));
        *value = skin::addLabel(cell, "Value", skin::fromBottom(2, 26), skin::caption.sized(20));
    }

    // Must be in the same order as `difficulties`, because the index also picks the name and the
    // small badge.
    const std::array awards{&card.imgAwardEasy, &card.imgAwardMedium, &card.imgAwardHard, &card.imgAwardNightmare};
    // Sits 54 above the bottom edge, just clear of the results bar, which is 52 high.
    Object& shelf = addRect(picture, "Awards", Layout::at(anchor::bottom, {0, 54}, {328, 76}));
    for (std::size_t i = 0; i < awards.size(); ++i) {
        const std::string difficulty = difficulties[i];
        *awards[i] = skin::addIcon(shelf, "Award_" + difficulty, skin::column(static_cast<int>(i), 4), "");
        // The badge is a child of the award icon, so it follows that icon's position.
        skin::addIcon((*awards[i])->object(), "Difficulty", Layout::at(anchor::bottom, {0, -1}, {28, 28}),
                      "icons/difficulty_" + difficulty);
    }
}

// Template for one level card. What belongs to the level goes under the picture, while shadow,
// border and highlight are attached to the card itself.
void buildCard(Object& object) {
    rectOf(object).setLayout(Layout::centred(cardSize));
    auto& card = object.add<MapIconData>();
    skin::addImage(object, "Shadow", Layout::fill({-30, -40, -30, -22}), "ui/shadow");
    card.imgIcon =
        addRect(object, "Picture", Layout::fill(Insets::all(5))).add<Image>(loadPicture("pictures/paintings/map.jpg"));
    card.imgIcon->fit = Image::Fit::Cover;
    Object& picture = card.imgIcon->object();

    card.imgLock = skin::addImage(picture, "Lock", Layout::fill(), "ui/white", Color::hex(0x0a1018, 0.6f));
    skin::addIcon(card.imgLock->object(), "Padlock", Layout::centred({88, 88}, {0, -14}), "icons/lock");
    Object& band =
        skin::addImage(picture, "Band", skin::fromTop(0, 40), "ui/white", Color::hex(0x070b11, 0.82f)).object();
    card.txtLevelName = skin::addLabel(band, "Number", Layout::between({0, 0}, {0.4f, 1}, {14, 0, 0, 2}),
                                       skin::figure.aligned(Align::Left));
    card.txtTitle = skin::addLabel(band, "Title", Layout::between({0.4f, 0}, {1, 1}, {0, 0, 14, 2}),
                                   skin::caption.sized(20).aligned(Align::Right));
    addResults(picture, card);

    // Added last under the picture so that it darkens the lock, the title band and the results
    // too, but not the border. Its opacity is left out here because Spotlight sets it on every
    // late frame.
    Image& veil = skin::addImage(picture, "Veil", Layout::fill(), "ui/white", Color::hex(0x070b11));
    card.imgBorder = skin::addImage(object, "Border", Layout::fill(), "ui/frame");
    object.add<Spotlight>(veil,
                          skin::addImage(object, "Highlight", Layout::fill(Insets::all(-1)), "ui/frame_selected"));
}

// Takes one picture from each folder under "levels" and skips those without an icon.jpg. If the
// "levels" directory itself cannot be opened, the iterator throws.
std::vector<Sprite> levelPictures() {
    std::vector<Sprite> pictures;
    for (const auto& folder : std::filesystem::directory_iterator(resources().path("levels"))) {
        const std::string path = "levels/" + folder.path().filename().string() + "/icon.jpg";
        if (resources().exists(path)) pictures.push_back(loadPicture(path));
    }
    return pictures;
}

void addStrip(LevelScene& map, Object& canvas) {
    const Layout band{anchor::left, anchor::right, anchor::centre, {0, 66}, {0, cardSize.y * stripScale + 24}};
    Object& strip = addRect(canvas, "Strip", band);
    // Invisible, but as a raycast target it lets the whole band receive drags and the wheel, also
    // between and beside the cards.
    strip.add<Image>(nullptr, Color::clear()).raycastTarget = true;
    // A viewport of one card, which clips nothing, puts every page in the middle.
    Object& viewport = addRect(strip, "Viewport", Layout::centred(cardSize));
    viewport.setLocalScale(stripScale);
    map.ContentObject = addRect(viewport, "Content", Layout::at(anchor::left, {0, 0}, cardSize));
    map.ContentObject->add<GridLayout>();

    auto& view = strip.add<ScrollView>();
    view.content = rectOf(*map.ContentObject);
    view.horizontal = true;
    // Inertia and clamping are off because HorizontalScrollSnap decides where the strip comes to
    // rest.
    view.vertical = view.inertia = view.clamped = false;
    view.wheelStep = 0;
    auto& snap = strip.add<HorizontalScrollSnap>();
    // The snap needs both the content and the scroll view, so it is wired up after them.
    snap.ScreensContainer = map.ContentObject;
    snap.ScrollRectObject = view;
    map.PanelScroll = snap;

    const auto addArrow = [&](const char* name, std::string_view glyph, int direction) -> Button& {
        // Half a scaled card plus 36 puts the middle of the arrow beside the centred card. As the
        // arrow is 56 wide, 8 units stay free between the two.
        const float x = static_cast<float>(direction) * (cardSize.x * stripScale / 2 + 36);
        // The direction is copied because it is gone once addArrow returns. The snap is captured
        // by reference and has to outlive the buttons.
        const auto turn = [&snap, direction] { snap.turnPages(direction); };
        return skin::addButton(canvas, name, Layout::centred({56, 88}, {x, 66}), {.glyph = glyph, .captionSize = 0},
                               turn)
            .button;
    };
    // Both arrows must exist before the Pager, which holds on to them to switch them on and off.
    Button& previous = addArrow("Button_Previous", "icons/back", -1);
    strip.add<Pager>(snap, previous, addArrow("Button_Next", "icons/next", 1));
}

void addDifficulties(LevelScene& map, Object& canvas) {
    struct Choice {
        const char* name;
        // References into LevelScene, so that assigning through a Choice in the loop below fills
        // the scene's own fields.
        Ref<ButtonData>& looks;
        Ref<Label>& caption;
        void (LevelScene::*handler)();
    };
    // The order has to match `difficulties`, since the loop takes each badge from there by index.
    const Choice choices[] = {
        {"Button_Easy", map.btnEasy, map.label_Easy, &LevelScene::ButtonClick_EASY},
        {"Button_Medium", map.btnMedium, map.label_Medium, &LevelScene::ButtonClick_MEDIUM},
        {"Button_Hard", map.btnHard, map.label_Hard, &LevelScene::ButtonClick_HARD},
        {"Button_Nightmare", map.btnNightmare, map.label_Nightmage, &LevelScene::ButtonClick_NIGHTMARE},
    };
    Object& bar = skin::addPlate(canvas, "Difficulties", Layout::centred({860, 76}, {0, -172}), skin::Plate::Bar);
    for (int i = 0; i < 4; ++i) {
        const Choice& choice = choices[i];
        const auto parts = skin::addButton(bar, choice.name, skin::column(i, 4, 6, Insets::all(9)),
                                           {.sound = "sound/toggle"}, calls(map, choice.handler));
        skin::addIcon(parts.object, "Badge", Layout::at(anchor::left, {10, 1}, {42, 42}),
                      fmt::format("icons/difficulty_{}", difficulties.at(static_cast<std::size_t>(i))));
        // The badge ends at 52 (10 + 42), so the caption starts at 54 to stay clear of it.
        rectOf(parts.caption->object()).setLayout(Layout::fill({54, 6, 14, 3}));
        choice.caption = parts.caption;
        // The looks carry a sprite and a caption colour for both states, amber when chosen and dim
        // otherwise, so the scene can switch a button without building it again.
        choice.looks = skin::addLooks(parts);
        choice.looks->imageButtonEnable = loadSprite("ui/button_selected");
        choice.looks->imageButtonDisable = loadSprite("ui/button_steel");
        choice.looks->Label1ColorEnable = skin::amber;
        choice.looks->Label1ColorDisable = skin::dim;
    }
}

void addActions(LevelScene& map, Object& canvas, Object& header) {
    // Stores the caption through the reference and returns the looks. The upgrade button below
    // drops the looks and keeps just its caption.
    const auto add = [&map](Object& parent, const char* name, const Layout& layout, const skin::ButtonStyle& style,
                            Ref<Label>& caption, void (LevelScene::*handler)()) -> ButtonData& {
        const auto parts = skin::addButton(parent, name, layout, style, calls(map, handler));
        caption = parts.caption;
        return skin::addLooks(parts);
    };
    // Continue and Play mirror each other around the middle: centres 304 apart and 290 wide, which
    // leaves a gap of 14.
    map.btnContinue =
        add(canvas, "Button_Continue", Layout::centred({290, 80}, {-152, -280}),
            {.glyph = "icons/load", .captionSize = 28}, map.label_Continue, &LevelScene::ButtonClick_Continue);
    map.btnPlay = add(canvas, "Button_Play", Layout::centred({290, 80}, {152, -280}),
                      {.face = Face::Amber, .glyph = "icons/play", .captionSize = 32}, map.label_Play,
                      &LevelScene::ButtonClick_PlayGame);
    map.btnLeaderboard = add(canvas, "Button_Leaderboard", Layout::at(anchor::bottomLeft, {16, 16}, {224, 52}),
                             {.glyph = "icons/leaderboard", .captionSize = 20}, map.label_Leaderboard,
                             &LevelScene::ButtonClick_Leaderboard);
    map.btnAchivements = add(canvas, "Button_Achievements", Layout::at(anchor::bottomRight, {-16, 16}, {224, 52}),
                             {.glyph = "icons/achievements", .captionSize = 20}, map.label_Achivements,
                             &LevelScene::ButtonClick_Achivements);
    add(header, "Button_Upgrades", Layout::at(anchor::right, {0, 0}, {224, 54}), {.glyph = "icons/upgrade"},
        map.label_Upgrade, &LevelScene::ButtonClick_UpgradeScene);
    // The offset of -234 clears the upgrade button, 224 wide, with 10 to spare.
    map.label_Stars = addStarCount(header, Layout::at(anchor::right, {-234, 0}, {116, 52}));
}

}  // namespace

void buildLevelScene() {
    auto& map = createObject("LevelScene").add<LevelScene>();
    map.LevelIconTemplate = {"LevelIcon", buildCard};
    map.sprite_MapIcon = levelPictures();
    map.sprite_AwardBlood = loadSprite("icons/award_blood");
    map.sprite_AwardSilver = loadSprite("icons/award_silver");
    map.sprite_AwardGold = loadSprite("icons/award_gold");
    // The source is only handed over: playOnEnable is not set here, unlike in buildRateScene.
    map.MusicFx = addMusic("Music/map");

    Object& canvas = setStage(map);
    addPainting(canvas, "map");
    addStrip(map, canvas);
    addDifficulties(map, canvas);
    // The header must come before addActions, which places the upgrade button and the star count
    // in its band.
    const Header header = addHeader(canvas, "LABEL_CAMPAIGN", calls(map, &LevelScene::ButtonClick_Back));
    map.label_Back = header.backCaption;
    addActions(map, canvas, header.band);
}

}  // namespace ember
