#pragma once
// The upgrade shop: the six tank attributes, each with its title, icon,
// level pips, its value now and after the next level, and the price of the
// next level, bought one level at a time. A buy button the gold cannot pay
// for looks dimmed; its tap opens the not-enough-gold offer.
// Opened during a battle it freezes it (state `Shop`, time scale 0) and lets
// it run again when it closes.

#include <array>
#include <string>
#include <vector>

#include "data/GoldPropConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shops/ShopFreeze.h"

namespace tw {

class GoldShop : public Component, public ButtonMessageHandler {
public:
    // No attribute goes past this level, whatever the table allows.
    static constexpr int kLevelCap = 15;

    std::vector<Ref<SceneObject>> items;
    std::vector<Ref<SceneObject>> Slot;  // the level bars: pips "slot1" …, and "Progress"
    std::vector<Ref<Label>> price_labels;
    std::vector<Ref<Label>> title_labels;
    std::vector<Ref<Label>> value_labels;
    std::vector<Ref<Button>> buy_buttons;
    std::vector<Ref<Sprite>> icons;
    std::vector<std::string> icons_val;
    Ref<Label> gold_num_label;
    std::array<std::string, 2> slotSprit;  // [0] a filled pip, [1] an empty one

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;
    void OnMessage(std::string_view name, float value) override;
    void ButtonMessage(SceneObject& obj) override;

    void Refresh();
    // Buys one level of attribute idx + 10 (idx 1 … 6).
    void Upgrade(int idx);
    void Close();

    static int GoldShopIdxToPropId(int i) { return i + 11; }
    // The highest level attribute `prop_id` can reach; 0 without a table row.
    static int MaxLevel(int prop_id);
    // The row of `level` when it is for sale: a negative cost (paying the player) is a data fault.
    static const PropLevel* LevelOnSale(int prop_id, int level);

private:
    void RefreshSlot(std::size_t i);
    // The slot's value line with the table's unit, "8 m → 10 m", or the value alone at the last level.
    static std::string ValueText(int prop_id, int level, bool full, const std::string& unit);
    void ShowGold();

    ShopFreeze freeze_;
    int goldShown_ = -1;
};

}  // namespace tw
