/*
 * Shows the upgrade slots and sells levels, with the gold count driving the redraw. Each frame
 * ShowGold compares the user's gold with the amount last shown and rebuilds the slots only when it
 * differs; Refresh forces that rebuild by invalidating the remembered amount. A purchase checks
 * level, price and gold before changing anything, then saves and refreshes. The freeze begun on
 * the first frame is ended by Close before the shop object is destroyed.
 */
#include "shops/GoldShop.h"

#include <algorithm>
#include <cstdio>

#include "data/GoldPropConfig.h"
#include "data/Texts.h"
#include "data/UserData.h"
#include "flow/ButtonName.h"
#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "shared/Message.h"
#include "shared/SaveGate.h"
#include "shops/ShopButton.h"

namespace tw {

namespace {

// A value as a player reads it: "12", "12.5", "0.35".
// Digits after the point that show a value to two places, trailing zeros dropped.
int PlacesOf(float value) {
    // Formats to two places, then counts down for each trailing zero: 12.5 becomes "12.50" and
    // gives 1, 12 becomes "12.00" and gives 0, 0.35 keeps 2.
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string out(text);
    int places = 2;
    while (places > 0 && out.back() == '0') out.pop_back(), --places;
    return places;
}

// A value with its unit from the table: "8 m", "0.30 s"; a factor reads "2.3x".
// The catalogue writes a unit it knows ("unit.m", "unit.m_s" for "m/s"), in the language shown;
// one it does not know stands after the figure as the table spells it.
std::string WithUnit(float value, int places, const std::string& unit) {
    char text[24];
    std::snprintf(text, sizeof text, "%.*f", places, static_cast<double>(value));
    if (unit.empty()) return text;
    std::string key = "unit." + unit;
    std::replace(key.begin(), key.end(), '/', '_');
    return Texts::Has(key) ? Texts::Format(key, {text}) : std::string(text) + " " + unit;
}

template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
    // A list shorter than the slot count, or an empty reference, gives null, so callers test the
    // result and skip that widget.
    return i < list.size() ? list[i].get() : nullptr;
}

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void GoldShop::OnCreate() { Log::Info("GoldShop awake"); }

void GoldShop::OnFirstFrame() {
    Log::Info("GoldShop start");
    freeze_.Begin(world().clock());
    Refresh();
}

void GoldShop::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
    ShowGold();
}

void GoldShop::OnRemove() { ShopFreeze::Leave(world().clock()); }

void GoldShop::OnMessage(std::string_view name, float) {
    if (name == Message::Refresh) Refresh();
    if (name == Message::LanguageChanged) Refresh();  // the units are the language's
}

void GoldShop::ButtonMessage(SceneObject& obj) {
    // A number of zero means the button is not a numbered one, and only then is its name compared
    // with Close.
    if (const int n = ShopButton::Number(obj.name())) {
        Upgrade(n);
        Refresh();
    } else if (obj.name() == ButtonName::Close) {
        Close();
    }
}

int GoldShop::MaxLevel(int prop_id) {
    const auto& table = GoldPropConfig::Instance().gold_prop_list;
    const auto entry = table.find(prop_id);
    // The lower of the table's limit and kLevelCap wins: a table maximum of 20 gives 15, one of 10
    // stays 10.
    return entry == table.end() ? 0 : std::min(entry->second.max_level, kLevelCap);
}

const PropLevel* GoldShop::LevelOnSale(int prop_id, int level) {
    const PropLevel* row = GoldPropConfig::Instance().GetGoldPropByPropAndLevel(prop_id, level);
    // A cost of zero passes, so a free level can be bought.
    return row && row->cost >= 0 ? row : nullptr;
}

void GoldShop::Refresh() {
    // The value -1 stands for nothing shown yet; it makes ShowGold go past its early return and
    // redraw the slots even when the gold is unchanged.
    goldShown_ = -1;
    ShowGold();
}

std::string GoldShop::ValueText(int prop_id, int level, bool full, const std::string& unit) {
    const GoldPropConfig& table = GoldPropConfig::Instance();
    const PropLevel* now = table.GetGoldPropByPropAndLevel(prop_id, level);
    // At the last level, or when the next row is absent, this is null and the text shows the
    // current value without an arrow.
    const PropLevel* next = full ? nullptr : table.GetGoldPropByPropAndLevel(prop_id, level + 1);
    if (!now) return "";
    // Both sides take as many places as the finer one needs, so "0.30 s → 0.29 s" reads as a step.
    const int places = std::max(PlacesOf(now->ratio), next ? PlacesOf(next->ratio) : 0);
    const std::string shown = WithUnit(now->ratio, places, unit);
    return next ? shown + " \u2192 " + WithUnit(next->ratio, places, unit) : shown;
}

void GoldShop::RefreshSlot(std::size_t i) {
    const int id = GoldShopIdxToPropId(static_cast<int>(i));
    const auto& table = GoldPropConfig::Instance().gold_prop_list;
    const auto entry = table.find(id);
    // A slot without its table row keeps what the template shows.
    if (entry == table.end()) return;
    const int level = UserData::Instance().player_attribute.getAttributeLevelByPropId(id);
    const int max = MaxLevel(id);
    int next = level + 1;
    const bool full = next > max;
    Label* price = At(price_labels, i);
    // Steps back to the last real level so the row lookup below still finds a price: at level 15
    // of 15, next goes from 16 to 15.
    if (full) next = max;
    // Hides the price label's parent and the BuyButton beside it. This method never shows them
    // again, which suits levels that only rise through Upgrade.
    if (full || !LevelOnSale(id, next)) {
        SceneObject* group = price ? price->owner().parent() : nullptr;
        SetActive(group, false);
        SetActive(group && group->parent() ? group->parent()->FindChild("BuyButton") : nullptr, false);
    }
    SceneObject* bar = At(Slot, i);
    if (bar) SetActive(bar->FindChild("Progress"), full);
    const PropLevel* row = GoldPropConfig::Instance().GetGoldPropByPropAndLevel(id, next);
    if (row && price) price->SetText(std::to_string(row->cost));
    // Dimming is only a hint about gold: a full slot or one without a row is never dimmed, and
    // Upgrade makes its own check on the tap.
    if (Button* buy = At(buy_buttons, i)) buy->ShowDimmed(!full && row && UserData::Instance().player_gold_num < row->cost);
    if (Label* value = At(value_labels, i)) value->SetText(ValueText(id, level, full, entry->second.unit));
    for (int k = 1; bar && k <= kLevelCap; ++k) {
        SceneObject* pipObject = bar->FindChild("slot" + std::to_string(k));
        if (!pipObject) continue;
        // Pips beyond the attribute's maximum are hidden. At level 4 of 10, pips 1 to 4 take the
        // filled sprite, 5 to 10 the empty one, and 11 to 15 disappear.
        pipObject->SetActive(k <= max);
        if (Sprite* pip = pipObject->FindComponent<Sprite>()) pip->spriteName = slotSprit[k <= level ? 0 : 1];
    }
    // The table's name is the designers' label; the player reads the catalogue's.
    if (Label* title = At(title_labels, i)) CatalogueText::Put(*title, "upgrade." + std::to_string(id) + ".name");
    if (Sprite* icon = At(icons, i); icon && i < icons_val.size()) icon->spriteName = icons_val[i];
}

void GoldShop::Upgrade(int idx) {
    // Buttons count from 1 while slots count from 0, so button 1 and slot 0 both mean attribute
    // 11; this offset must stay in step with GoldShopIdxToPropId.
    const int id = idx + 10;
    const int level = UserData::Instance().player_attribute.getAttributeLevelByPropId(id);
    // Refuses a negative level as well as one already at its maximum, before any price is looked
    // up.
    if (level < 0 || level >= MaxLevel(id)) return;
    const PropLevel* price = LevelOnSale(id, level + 1);
    if (!price) return;
    UserData& user = UserData::Instance();
    // Too little gold opens the offer, if there is a UI manager, and leaves gold and level
    // untouched.
    if (user.player_gold_num < price->cost) {
        if (UIManager* manager = UIManager::UIManagerScript) UIManager::AddChild(manager->PopUI.get(), manager->NotEnoughCoin);
        return;
    }
    // The gold and the new level both change before the save, so the written file holds the
    // payment together with what it bought.
    user.player_gold_num -= price->cost;
    user.player_attribute.setAttributeByPropId(id, level + 1, price->ratio);
    user.player_attribute.RefreshAttributes();
    SaveGate::WriteUserData();
    Refresh();
}

void GoldShop::Close() {
    // A repeated call on an already destroyed shop stops here, so the freeze is not ended a second
    // time.
    if (owner().IsDestroyed()) return;
    Log::Info("GoldShop close");
    Log::Info(freeze_.End() ? "preGameState == UIManager.GameState.run" : "preGameState != UIManager.GameState.run");
    world().Destroy(owner());
}

void GoldShop::ShowGold() {
    const int gold = UserData::Instance().player_gold_num;
    // Called every frame, so it returns at once while the amount is unchanged.
    if (gold == goldShown_) return;
    goldShown_ = gold;
    if (Label* label = gold_num_label.get()) label->SetText(std::to_string(gold));
    // What the gold can pay for changed with it.
    for (std::size_t i = 0; i < items.size(); ++i) RefreshSlot(i);
}

}  // namespace tw
