/*
 * Builds the gold shop and the money shop, each a pop-up with a purse and a grid of cards, and
 * wires the widgets into the shop component on the screen's root. The component is attached first,
 * then the window is laid out, and each pass of the card loop pushes one reference into each of
 * that shop's lists. Entry i of every list therefore belongs to the same card, and a push that is
 * skipped or doubled would shift the later cards against each other. Numbers start as "0", and the
 * upgrade cards' titles and values start empty.
 */
#include "content/ShopScreens.h"

#include <algorithm>
#include <string>

#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/ButtonName.h"
#include "platform/ui/Button.h"
#include "shops/GoldShop.h"
#include "shops/MoneyShop.h"
#include "shops/ShopButton.h"

namespace tw {

namespace {

// Card places, purse and close button are fixed numbers measured from the centre of this size, so
// a change here means checking them all.
constexpr Vec2 kWindow{1160, 600};
constexpr Vec2 kCard{360, 214};

// The window is laid out for 1160 units; narrower screens show it smaller.
SceneObject& ShopWindow(SceneObject& root, TextKey title) {
    SceneObject& window = UiKit::PopUp(root, title, kWindow, ScreenDepth::kPopUI, 0.7f);
    // Takes the tighter of the two fits and never enlarges. A screen 1070 units wide gives (1070 -
    // 90) / 1160 = 0.84, while full size needs at least 1250 by 650 units.
    const float scale = std::min({1.f, (UiKit::ScreenWidth() - 90) / kWindow.x, (UiKit::ScreenHeight() - 50) / kWindow.y});
    SceneObject& frame = UiKit::Node(root, "frame");
    // The scale sits on a frame put between the root and the window, so cards, purse and close
    // button shrink together and keep their own layout numbers.
    window.SetParent(&frame, false);
    frame.transform().SetLocalScale({scale, scale, 1});
    // The centre lies 18 units inside the corner and the button is 76 wide, so it reaches 20 units
    // past the window's edge. The 90 and 50 units held back in the scale leave 45 and 25 on each
    // side for that.
    Button& close = UiKit::AddReportingButton(window, ButtonName::Close, "", {kWindow.x / 2 - 18, kWindow.y / 2 - 18}, {76, 76},
                                              "round_button", root);
    UiKit::AddSprite(close.owner(), "x", "cross", {0, 0}, {36, 36}, Color::White(), 4);
    return window;
}

// Three columns 375 apart and two rows 232 apart, filled row by row. Card 4 has column 1 and row
// 1, so it lands at (0, -140). With 360 by 214 cards, gaps of 15 and 18 units remain. An index of
// 6 or more would start a third row below the window.
Vec2 CardPlace(int i) { return {-375.f + 375.f * static_cast<float>(i % 3), 92.f - 232.f * static_cast<float>(i / 3)}; }

// Returns the number's label alone, since the plate and the coin do not change. The plate's lower
// edge is at 208, just above the top row of cards, which ends at 199.
Label& Purse(SceneObject& window) {
    Sprite& purse = UiKit::AddSliced(window, "purse", "bar_back", {-440, 238}, {220, 60}, Color::White(), 2);
    UiKit::AddSprite(purse.owner(), "coin", "coin", {-76, 0}, {46, 46}, Color::White(), 3);
    return UiKit::AddLabel(purse.owner(), "gold", "0", {20, 2}, 34, UiStyle::kGold, 3);
}

// Holds plain references into the scene, so callers turn both into Ref at once and do not keep the
// tag.
struct PriceTag {
    Label& cost;
    Button& buy;
};

// The price group and, beside it, the slot's buy button under a node named "BuyButton".
PriceTag PriceAndBuy(SceneObject& card, int slot, SceneObject& screen) {
    // Places are relative to the card's centre. The coin ends up at x -124, straight below the
    // icon, and the cost starts at -98, which leaves 115 units before the buy button begins at 17.
    SceneObject& price = UiKit::Node(card, "price", {-78, -66});
    UiKit::AddSprite(price, "coin", "coin", {-46, 0}, {40, 40}, Color::White(), 3);
    // The cost grows to the right, away from its coin.
    Label& label = UiKit::AddLabel(price, "cost", "0", {-20, 2}, 32, UiStyle::kGold, 3);
    label.alignment = TextAlign::Left;
    SceneObject& buy = UiKit::Node(card, "BuyButton", {92, -66});
    // The slot is written into the button's name counting from 1, while the shops' lists count
    // from 0: "Button1" belongs to entry 0.
    return {label, UiKit::AddReportingButton(buy, "Button" + std::to_string(slot), TextKey{"shop.buy"}, {}, {150, 70}, "button_green", screen)};
}

// The shop's slots by item id (the catalogue names and describes each as "item.ID.name" and
// "item.ID.desc"); the table says what each one sells and for how much.
constexpr const char* kPropIcons[ShopButton::kSlots] = {"icon_fixbox", "icon_shield",  "icon_speed",
                                                        "icon_firepower", "icon_fixbox", "icon_shield"};

// The attributes in slot order, ids 11 to 16.
constexpr const char* kAttributeIcons[ShopButton::kSlots] = {"icon_magnet", "icon_engine", "icon_turret",
                                                             "icon_armour", "icon_cannon", "icon_loader"};

}  // namespace

Template ShopScreens::GoldShopTemplate() { return Template("GoldShop", BuildGoldShop); }
Template ShopScreens::MoneyShopTemplate() { return Template("MoneyShop", BuildMoneyShop); }

void ShopScreens::BuildGoldShop(SceneObject& root) {
    GoldShop& shop = root.Attach<GoldShop>();
    SceneObject& window = ShopWindow(root, TextKey{"levels.upgrades"});
    shop.gold_num_label = Ref<Label>(Purse(window));
    // The lit pip comes first and the unlit one second. The pips below are built with the unlit
    // picture.
    shop.slotSprit = {"pip_on", "pip_off"};
    for (int i = 0; i < ShopButton::kSlots; ++i) {
        Sprite& card = UiKit::AddSliced(window, "item" + std::to_string(i + 1), "cell", CardPlace(i), kCard, Color::White(), 1);
        SceneObject& c = card.owner();
        UiKit::AddSprite(c, "iconBack", "badge", {-124, 40}, {96, 96}, Color::White(), 2);
        Sprite& icon = UiKit::AddSprite(c, "icon", kAttributeIcons[i], {-124, 42}, {66, 66}, Color::White(), 3);
        Label& title = UiKit::AddLabel(c, "title", "", {50, 66}, 30, UiStyle::kText, 3);
        title.maxWidth = 220;
        SceneObject& bar = UiKit::Node(c, "levels", {52, 14});
        // Pips are 13 wide and 15 apart, starting at -105. The card's right edge is at 128 in the
        // bar's coordinates, so a sixteenth pip, ending at 126.5, is the last that would fit if
        // the level cap grew.
        for (int k = 1; k <= GoldShop::kLevelCap; ++k)
            UiKit::AddSprite(bar, "slot" + std::to_string(k), "pip_off", {-105.f + 15.f * static_cast<float>(k - 1), 0},
                             {13, 24}, Color::White(), 3);
        // In the card this is (-6, -66), the row of the price and the buy button, so it starts
        // switched off. As a child of the bar it can be reached through the Slot entry.
        SceneObject& full = UiKit::Node(bar, "Progress", {-58, -80});
        UiKit::AddLabel(full, "max", TextKey{"shop.max_level"}, {0, 0}, 34, UiStyle::kAccentLight, 3).edge = TextEdge::Outline;
        full.SetActive(false);
        // The value now and after the next level, "8 m → 10 m".
        Label& value = UiKit::AddLabel(c, "value", "", {44, -13}, 24, UiStyle::kTextDim, 3);
        value.maxWidth = 228;
        shop.items.push_back(Ref<SceneObject>(c));
        shop.Slot.push_back(Ref<SceneObject>(bar));
        const PriceTag tag = PriceAndBuy(c, i + 1, root);
        shop.price_labels.push_back(Ref<Label>(tag.cost));
        shop.buy_buttons.push_back(Ref<Button>(tag.buy));
        shop.value_labels.push_back(Ref<Label>(value));
        shop.title_labels.push_back(Ref<Label>(title));
        shop.icons.push_back(Ref<Sprite>(icon));
        // Keeps the picture's name beside the sprite reference pushed above, under the same index.
        shop.icons_val.emplace_back(kAttributeIcons[i]);
    }
}

void ShopScreens::BuildMoneyShop(SceneObject& root) {
    MoneyShop& shop = root.Attach<MoneyShop>();
    SceneObject& window = ShopWindow(root, TextKey{"hud.props"});
    shop.gold_num_label = Ref<Label>(Purse(window));
    for (int i = 0; i < ShopButton::kSlots; ++i) {
        // The card's index is not the item's id. The shop maps one to the other, and the id picks
        // the catalogue texts, so name and description are already set when the card is built.
        const std::string item = "item." + std::to_string(MoneyShop::MoneyShopIdxToItemId(i));
        Sprite& card = UiKit::AddSliced(window, "item" + std::to_string(i + 1), "cell", CardPlace(i), kCard, Color::White(), 1);
        SceneObject& c = card.owner();
        UiKit::AddSprite(c, "iconBack", "badge", {-124, 40}, {96, 96}, Color::White(), 2);
        Sprite& icon = UiKit::AddSprite(c, "icon", kPropIcons[i], {-124, 42}, {66, 66}, Color::White(), 3);
        Label& title = UiKit::AddLabel(c, "title", TextKey{item + ".name"}, {50, 68}, 30, UiStyle::kText, 3);
        title.maxWidth = 220;
        // Kept at least 11 pixels high on the smallest window: short lines, no shrinking below it.
        Label& desc = UiKit::AddLabel(c, "desc", TextKey{item + ".desc"}, {44, 30}, 20, UiStyle::kTextDim, 3);
        desc.maxWidth = 232;
        UiKit::AddLabel(c, "owned", TextKey{"shop.owned"}, {16, -4}, 22, UiStyle::kTextDim, 3);
        // The caption "owned" and the number are separate labels, so the count can change without
        // touching the translated text.
        Label& count = UiKit::AddLabel(c, "num", "0", {90, -4}, 28, UiStyle::kText, 3);
        shop.items.push_back(Ref<SceneObject>(c));
        const PriceTag tag = PriceAndBuy(c, i + 1, root);
        shop.price_labels.push_back(Ref<Label>(tag.cost));
        shop.buy_buttons.push_back(Ref<Button>(tag.buy));
        shop.title_labels.push_back(Ref<Label>(title));
        shop.desc_labels.push_back(Ref<Label>(desc));
        shop.prop_num_labels.push_back(Ref<Label>(count));
        shop.icons.push_back(Ref<Sprite>(icon));
    }
}

}  // namespace tw
