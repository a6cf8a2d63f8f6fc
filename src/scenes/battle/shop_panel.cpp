/*
 * Builds the shop: the EngineShop component on an object of its own, and the backdrop, panel,
 * pages and tabs under the HUD. The presses wired here all end in a ButtonClick method of
 * EngineShop, and the widgets it has to change are stored in its fields. The handlers hold the
 * shop by reference, so it has to outlive the widgets. addShop needs level.label_ButtonShop to be
 * set already, because it dereferences it to find the button that opens the shop.
 */
#include "core/widgets/animate_color_image.h"
#include "core/widgets/button_data.h"
#include "engine/scene/scene.h"
#include "level/engine_level.h"
#include "scenes/battle/battle_screen.h"
#include "scenes/battle/follow.h"
#include "scenes/battle/strike_templates.h"
#include "scenes/skin.h"
#include "strikes/engine_shop.h"
#include "strikes/ui_animation_event.h"

namespace ember {
namespace {

using namespace skin;

constexpr float margin = 30;
constexpr float headerTop = 42;
constexpr float headerHeight = 52;

// The button is found as the caption's parent, so the caption must sit directly in it, and the
// button needs a child named Glyph with an Image. Glyph and caption get the same fade colour so
// that they pulse alike.
void bindShopButton(EngineShop& shop, Label& caption) {
    Object& button = *caption.object().parent();
    button.get<Button>().onClick = [&shop] { shop.ButtonClick_Shop(); };

    auto& pulse = button.add<AnimateColorImage>();
    pulse.img = button.findChild("Glyph")->get<Image>();
    pulse.label = caption;
    pulse.imgFadeColor = pulse.labelFadeColor = amber;
    pulse.isEnable = true;
    shop.AnimateButtonShop = pulse;
}

// tabName serves twice: "TabStore" names the object "Button_TabStore" and is also the argument of
// ButtonClick_Tab. The lambda copies it, because the parameter is a reference that may be to a
// temporary string.
ButtonData& addTab(EngineShop& shop, Object& panel, const std::string& tabName, float left) {
    const Layout place = Layout::at(anchor::topLeft, {left, -headerTop}, {210, headerHeight});
    Button& button = addSpriteButton(panel, "Button_" + tabName, place, "ui/tab_off",
                                     [&shop, tabName] { shop.ButtonClick_Tab(tabName); });
    // The disabled tab is the present one.
    button.disabled = {};
    // The enabled look is the dim one and the disabled look the amber one, the reverse of the
    // strip in addAction, since here the button that can't be pressed is the one to stand out.
    auto& looks = button.object().add<ButtonData>();
    looks.btn = button;
    looks.imgButton = button.image();
    looks.imageButtonEnable = loadSprite("ui/tab_off");
    looks.imageButtonDisable = loadSprite("ui/tab_on");
    looks.Label1 = addLabel(button.object(), "Label", Layout::fill({12, 2, 12, 6}), caption);
    looks.Label1ColorEnable = dim;
    looks.Label1ColorDisable = amber;
    return looks;
}

void addHeader(EngineShop& shop, Object& panel) {
    translate(addTitle(panel, 300), "LABEL_GET_WEAPON");
    // The tabs begin at 38 and 252. The first is 210 wide and ends at 248, which leaves a gap of
    // 4, so a new width in addTab needs a new offset here.
    shop.BtnTabStore = addTab(shop, panel, "TabStore", margin + 8);
    shop.BtnTabGetCoins = addTab(shop, panel, "TabCoins", margin + 222);

    // The close button takes up 30 to 82 from the panel's right edge and the purse ends at 90, so
    // 8 stays free between them. Both are centred 58 below the top: 34 + 24 and 32 + 26.
    Object& purse =
        addPlate(panel, "Purse", Layout::at(anchor::topRight, {-margin - 60, 8 - headerTop}, {230, 48}), Plate::Well);
    addIcon(purse, "Icon", Layout::at(anchor::left, {8, 0}, {34, 34}), "icons/coin");
    shop.label_Coins = addLabel(purse, "Label_Coins", Layout::fill({48, 4, 14, 4}), figure.aligned(Align::Right));
    // Closing goes through the same method as the tabs, so "CloseShop" must not become the name of
    // a tab.
    addButton(panel, "Button_CloseShop", Layout::at(anchor::topRight, {-margin, 10 - headerTop}, {52, 52}),
              {.glyph = "icons/close", .captionSize = 0, .sound = "sound/click_back"},
              [&shop] { shop.ButtonClick_Tab("CloseShop"); });
}

// The page begins 42 + 52 - 2 = 92 below the panel's top, while the tabs end at 94. The overlap of
// 2 keeps a seam from showing between a tab and its page.
Object& addPage(Object& panel, std::string name) {
    return addPlate(panel, std::move(name), Layout::fill({margin, margin, margin, headerTop + headerHeight - 2}),
                    Plate::Well);
}

/// The whole card is the button.
ButtonData& addCard(EngineShop& shop, Object& page, const std::string& offer, const Layout& place,
                    std::function<void()> onClick) {
    const ButtonParts parts = addButton(page, offer, place, {.captionSize = 0, .sound = {}}, std::move(onClick));
    // The list takes the cards in the order in which they are built: the aimed strikes, the
    // instant ones, then the coins card.
    shop.ShopButtonObjects.emplace_back(parts.object);
    return addLooks(parts);
}

// The locked or disabled picture is found by name alone: "icons/coins" also needs a sprite called
// "icons/coins_disabled".
void addPicture(ButtonData& card, const Layout& place, const std::string& icon) {
    card.img = addIcon(card.object(), "Icon", place, icon);
    card.imageEnable = loadSprite(icon);
    card.imageDisable = loadSprite(icon + "_disabled");
}

/// The strip that says what a press does: amber while it can be done, and gone from a locked card.
void addAction(ButtonData& card, const Layout& place, float size) {
    Image& strip = addImage(card.object(), "Action", place, "ui/button_amber");
    Label& label =
        addLabel(strip.object(), "Label", Layout::fill({8, 5, 8, 2}), {caption.sized(size).style, ink, false});
    card.Label3 = label;
    // The amber sprite is kept in the capture because the strip's own sprite is overwritten below.
    // Read from the strip later, it would be lost once the dark one had been shown.
    follow(strip.object(), [&card, &strip, &label, on = strip.sprite, off = loadSprite("ui/well")] {
        const bool isOn = card.btn->isInteractable();
        strip.setEnabled(!card.isLock);
        strip.sprite = isOn ? on : off;
        label.color = isOn ? ink : dim;
    });
}

void addStrikeOffer(EngineShop& shop, Object& page, const std::string& offer) {
    // The layout is empty because the page's grid places the card. The offer is copied into the
    // handler: the callers pass a const char*, so the parameter refers to a temporary string that
    // is gone when addStrikeOffer returns.
    ButtonData& card = addCard(shop, page, offer, {}, [&shop, offer] { shop.ButtonClick_BuyWeapons(offer); });
    addPicture(card, Layout::at(anchor::bottomLeft, {12, 18}, {76, 76}), strikeIcon(offer));
    card.Label2 = addLabel(card.object(), "Goods", fromTop(8, 26, 10), caption.sized(19));
    card.Label1 =
        addLabel(card.object(), "Price", Layout::at(anchor::bottomRight, {-10, 52}, {92, 46}), figure.sized(19));
    card.Label1ColorEnable = amber;
    addAction(card, Layout::at(anchor::bottomRight, {-10, 13}, {92, 36}), 19);

    // A locked card has nothing but its padlock, which is smaller and in the middle.
    follow(card.object(), [&card] {
        if (!card.isLock) return;
        rectOf(card.img->object()).setLayout(Layout::centred({52, 52}));
        card.img->color = faint;
    });
}

Object& addStorePage(EngineShop& shop, Object& panel) {
    Object& page = addPage(panel, "TabStore");
    // The twelve cards fit as four columns and three rows. The page is 894 - 60 = 834 wide and 572
    // - 30 - 92 = 450 high; the cards need 4 * 198 + 3 * 6 = 810 by 3 * 138 + 2 * 6 = 426. A
    // thirteenth card would need a fourth row, for which there is no room.
    auto& grid = page.add<GridLayout>();
    grid.cellSize = {198, 138};
    grid.spacing = Vec2(6);
    grid.alignment = anchor::centre;
    for (const char* offer : aimedStrikes) addStrikeOffer(shop, page, offer);
    for (const char* offer : instantStrikes) addStrikeOffer(shop, page, offer);
    return page;
}

Object& addCoinsPage(EngineShop& shop, Object& panel) {
    Object& page = addPage(panel, "TabGetCoins");
    translate(addLabel(page, "Label_Hint", fromTop(22, 60, 150), body.tinted(dim).wrapped()), "LABEL_WATCH_VIDEO");

    ButtonData& card = addCard(shop, page, "COINS_ADS", Layout::at(anchor::bottom, {0, 32}, {340, 324}),
                               [&shop] { shop.ButtonClick_BuyCoins("COINS_ADS"); });
    addPicture(card, Layout::at(anchor::top, {0, -14}, {144, 144}), "icons/coins");
    card.Label2 = addLabel(card.object(), "Goods", fromBottom(96, 68, 16), caption.sized(26));
    addAction(card, Layout::at(anchor::bottom, {0, 22}, {260, 64}), 24);
    // Label3 is set by addAction, so this has to come after it. The label's parent is the strip
    // itself.
    Object& action = *card.Label3->object().parent();
    Image& glyph = addIcon(action, "Glyph", Layout::at(anchor::left, {22, 1}, {36, 36}), "icons/video");
    // The glyph copies the label's colour, so the rule for when the strip is dim stays in
    // addAction alone.
    follow(action, [&glyph, &label = *card.Label3] { glyph.color = label.color; });
    shop.btnAdsCoins = card;
    return page;
}

}  // namespace

void addShop(EngineLevel& level, Object& hud) {
    Object& object = createObject("EngineShop");
    object.tag = "EngineShop";
    auto& shop = object.add<EngineShop>();
    bindShopButton(shop, *level.label_ButtonShop);

    level.BlackBG = addBackdrop(hud, "BlackBG").object();
    level.BlackBG->add<EventTrigger>().pointerDown = [&shop](const PointerEvent&) { shop.ButtonClick_Shop_BG(); };

    Object& panel = addPlate(hud, "Panel_Shop", Layout::centred({894, 572}, {0, -6}));
    panel.add<UIAnimationEvent>();
    level.Panel_Shop = panel;
    shop.TabStore = addStorePage(shop, panel);
    shop.TabGetCoins = addCoinsPage(shop, panel);
    addHeader(shop, panel);
}

}  // namespace ember
