/*
 * Shows the player's gold and, for the slots, price, stock and whether the gold can pay, all read
 * from the shared user data and the prop table. Drawing goes through ShowGold, which acts when the
 * gold differs from the amount last drawn; Refresh resets that amount to force a redraw. A
 * purchase changes gold and stock together, saves them and redraws. The first frame freezes a
 * running battle, and closing releases it before the screen is destroyed.
 */
#include "shops/MoneyShop.h"

#include "data/MoneyPropConfig.h"
#include "data/UserData.h"
#include "flow/ButtonName.h"
#include "flow/UIManager.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "shops/ShopButton.h"

namespace tw {

namespace {

// An index past the end gives null, so the widget lists may differ in length and callers test the
// pointer.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

template <class W>
void Disable(const std::vector<Ref<W>>& list, std::size_t i) {
    if (W* widget = At(list, i)) widget->SetEnabled(false);
}

}  // namespace

void MoneyShop::OnCreate() { Log::Info("MoneyShop awake"); }

void MoneyShop::OnFirstFrame() {
    Log::Info("MoneyShop start");
    freeze_.Begin(world().clock());
    Refresh();
}

void MoneyShop::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
    ShowGold();
}

void MoneyShop::OnRemove() {
    // Close has already put the state back to `run` by now, which is what lets Leave restart the
    // clock.
    if (ShopFreeze::Leave(world().clock())) Log::Info("set Time.timeScale 1 in MoneyShop OnDestroy");
}

void MoneyShop::OnMessage(std::string_view name, float) {
    if (name == Message::Refresh) Refresh();
}

void MoneyShop::ButtonMessage(SceneObject& obj) {
    if (const int n = ShopButton::Number(obj.name())) {
        Purchase(n);
        Refresh();
    } else if (obj.name() == ButtonName::Close) {
        Close();
    }
}

const MoneyProp* MoneyShop::SoldItem(int item_id) {
    const auto& table = MoneyPropConfig::Instance().money_prop_list;
    const auto entry = table.find(item_id);
    if (entry == table.end()) return nullptr;
    // A bundle that would take props away or pay the player is a data fault; it is not offered.
    const MoneyProp& prop = entry->second;
    return prop.num < 0 || prop.cost < 0 ? nullptr : &prop;
}

void MoneyShop::Refresh() {
    // No drawn amount matches -1, so ShowGold redraws the slots even if the gold is unchanged.
    goldShown_ = -1;
    ShowGold();
}

void MoneyShop::RefreshSlot(std::size_t i) {
    const MoneyProp* entry = SoldItem(MoneyShopIdxToItemId(static_cast<int>(i)));
    if (!entry) {
        HideSlot(i);
        return;
    }
    if (Label* price = At(price_labels, i)) price->SetText(std::to_string(entry->cost));
    // Gold equal to the cost is enough: 150 gold leaves a bundle of 150 undimmed.
    if (Button* buy = At(buy_buttons, i)) buy->ShowDimmed(UserData::Instance().player_gold_num < entry->cost);
    const UserProp* held = UserData::Instance().GetUserProp(entry->prop_id);
    // A prop never held shows 0 rather than the template's text.
    if (Label* count = At(prop_num_labels, i)) count->SetText(std::to_string(held ? held->num : 0));
}

void MoneyShop::HideSlot(std::size_t i) {
    if (SceneObject* item = At(items, i)) item->SetActive(false);
    Disable(title_labels, i);
    Disable(desc_labels, i);
    Disable(price_labels, i);
    Disable(prop_num_labels, i);
    Disable(icons, i);
}

void MoneyShop::Purchase(int idx) {
    const MoneyProp* entry = SoldItem(idx);
    if (!entry) return;
    UserData& user = UserData::Instance();
    if (user.player_gold_num < entry->cost) {
        if (UIManager* manager = UIManager::UIManagerScript) UIManager::AddChild(manager->PopUI.get(), manager->NotEnoughCoin);
        return;
    }
    // Cost is neither negative nor above the gold here, so the rest stays at zero or more.
    user.player_gold_num -= entry->cost;
    user.AddUserProp(entry->prop_id, entry->num, entry->ratio);
    SaveGate::WriteUserData();
    Refresh();
}

void MoneyShop::Close() {
    // The back key and the close button can both ask; a second call does nothing.
    if (owner().IsDestroyed()) return;
    freeze_.End();
    world().Destroy(owner());
}

void MoneyShop::ShowGold() {
    const int gold = UserData::Instance().player_gold_num;
    if (gold == goldShown_) return;
    goldShown_ = gold;
    if (Label* label = gold_num_label.get()) label->SetText(std::to_string(gold));
    // What the gold can pay for changed with it.
    for (std::size_t i = 0; i < items.size(); ++i) RefreshSlot(i);
}

}  // namespace tw
