#pragma once
// The prop shop: six slots of the prop-shop table, each with its price and
// the props of that kind in stock; a purchase adds the slot's bundle to the
// stock. Opened during a battle it freezes it, like the upgrade shop.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonMessageHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shops/ShopFreeze.h"

namespace tw {

struct MoneyProp;

class MoneyShop : public Component, public ButtonMessageHandler {
public:
    std::vector<Ref<SceneObject>> items;
    std::vector<Ref<Label>> price_labels;
    std::vector<Ref<Label>> title_labels;
    std::vector<Ref<Label>> desc_labels;
    std::vector<Ref<Label>> prop_num_labels;
    std::vector<Ref<Button>> buy_buttons;  // dimmed while the gold cannot pay
    Ref<Label> gold_num_label;
    std::vector<Ref<Sprite>> icons;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;
    void OnMessage(std::string_view name, float value) override;
    void ButtonMessage(SceneObject& obj) override;

    void Refresh();
    // Buys the bundle of item id idx (1 … 6).
    void Purchase(int idx);
    void Close();

    static int MoneyShopIdxToItemId(int i) { return i + 1; }
    // The table entry of an item id, or null when there is none or it could not be sold.
    static const MoneyProp* SoldItem(int item_id);

private:
    void RefreshSlot(std::size_t i);
    void HideSlot(std::size_t i);
    void ShowGold();

    ShopFreeze freeze_;
    int goldShown_ = -1;
};

}  // namespace tw
