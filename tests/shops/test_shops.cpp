/*
 * Opens the upgrade shop and the prop shop and checks what a purchase changes: the gold and levels
 * or stock in UserData, the save file, the card's labels and the dialog shown when gold is short.
 * A test starts the manager, edits the price tables if it needs special rows, and then opens a
 * shop, whose cards are built from those tables. Purchases go through a button click or, where a
 * card has no button, straight to Upgrade or Purchase. Both ways must apply the same limits,
 * because hiding a button does not stop a direct call.
 */
#include <fstream>
#include <iterator>

#include "bridges/AdBridge.h"
#include "bridges/AdPacing.h"
#include "bridges/LocalAdService.h"
#include "data/GoldPropConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/Texts.h"
#include "flow/NotEnoughtCoin.h"
#include "platform/ui/Button.h"
#include "shared/SharedState.h"
#include "shops/GoldShop.h"
#include "shops/MoneyShop.h"
#include "shops/ShopButton.h"
#include "tests/support/ScreensFixture.h"

namespace tw {
namespace {

class ShopsTest : public test::ScreensFixture {
protected:
    // The manager with the shipped tables, as from level selection.
    void Start(int gold) {
        std::filesystem::remove(GameData::SaveFilePath());  // each case starts from a new save file
        StartManager(screens);
        shared.game.gameState = GameState::SelectLevel;
        UserData::Instance().player_gold_num = gold;
        UserData::Instance().player_attribute = PlayerAttribute{};  // the preferences keep the levels of a case before
    }
    // The frame after showing the shop lets it build its cards before a test looks for them. The
    // reference is valid as long as the shop object lives.
    GoldShop& OpenGoldShop() {
        manager->ShowGoldShop();
        Frame();
        return *manager->GoldShop->FindComponent<GoldShop>();
    }
    MoneyShop& OpenMoneyShop() {
        manager->ShowMoneyShop();
        Frame();
        return *manager->MoneyShop->FindComponent<MoneyShop>();
    }
    // A missing file gives an empty string, so texts from before and after a purchase can be
    // compared even when nothing has been saved yet.
    static std::string SaveFileText() {
        std::ifstream in(GameData::SaveFilePath());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int Level(int id) const { return UserData::Instance().player_attribute.getAttributeLevelByPropId(id); }
    int Gold() const { return UserData::Instance().player_gold_num; }
    // A closed dialog can still be found below PopUI while it is marked destroyed, so those are
    // not counted.
    int CoinDialogs() {
        std::vector<NotEnoughtCoin*> dialogs;
        manager->PopUI->CollectComponentsBelow(dialogs);
        return static_cast<int>(std::count_if(dialogs.begin(), dialogs.end(),
                                              [](const NotEnoughtCoin* d) { return !d->owner().IsDestroyed(); }));
    }
    // Null when the shop shows no card for that slot, which one test uses to check which cards are
    // hidden.
    SceneObject* Card(const Ref<SceneObject>& shop, int n) { return Find(shop.get(), "item" + std::to_string(n)); }
};

// The whole name must match: "Button12" is not slot 1 with something after it, and the lower-case
// "button1" does not count. Zero stands for no slot.
TEST_F(ShopsTest, OnlyTheSixBuyButtonsHaveASlot) {
    const std::pair<const char*, int> cases[] = {{"Button1", 1}, {"Button6", 6}, {"Button0", 0}, {"Button7", 0},
                                                 {"Button12", 0}, {"Button", 0},  {"Close", 0},   {"button1", 0}};
    for (const auto& [name, slot] : cases) EXPECT_EQ(ShopButton::Number(name), slot) << name;
}

TEST_F(ShopsTest, AnUpgradeIsBoughtWithEnoughGoldAndOnlyThen) {
    struct Case {
        int gold;
        int levelAfter, goldAfter, dialogs;
    };
    // Level 1 of the magnet range costs 60, level 2 80.
    const Case cases[] = {{60, 1, 0, 0}, {59, 0, 59, 1}};
    // Exactly 60 buys the level and leaves 0. With 59 nothing is taken and the dialog opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        Start(c.gold);
        OpenGoldShop();
        // Taken before the click, so the comparison shows both that a purchase writes the file and
        // that a refused one leaves it alone.
        const std::string before = SaveFileText();
        ASSERT_TRUE(Click(manager->GoldShop, "Button1"));
        Frame();
        EXPECT_EQ(SaveFileText() != before, c.levelAfter > 0);
        EXPECT_EQ(Level(11), c.levelAfter);
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(CoinDialogs(), c.dialogs);
        if (c.levelAfter > 0) {
            EXPECT_EQ(Saved().player_attribute.getAttributeLevelByPropId(11), c.levelAfter);
        }
        EXPECT_EQ(Find(Card(manager->GoldShop, 1), "slot1")->FindComponent<Sprite>()->spriteName,
                  c.levelAfter ? "pip_on" : "pip_off");
        // After the purchase the card already shows the price of the level to come, 80 in place of
        // 60.
        EXPECT_EQ(Find(Card(manager->GoldShop, 1), "cost")->FindComponent<Label>()->text, c.levelAfter ? "80" : "60");
        // The next row starts a manager of its own, so this one has to be gone first.
        world.DestroyNow(manager->owner());
        Frame();
    }
}

TEST_F(ShopsTest, ACardShowsTheValueNowAndNextAndABuyTheGoldCannotPayLooksDimmed) {
    Start(45);
    GoldPropConfig& table = GoldPropConfig::Instance();
    GoldProp& engine = table.gold_prop_list.at(12);
    // With 45 gold, the engine's 50 is out of reach and the magnet's 40, set below, is not. That
    // gives one dimmed button and one normal button side by side.
    engine.prop_levels[0] = PropLevel{0, 0, 12};
    engine.prop_levels[1] = PropLevel{1, 50, 12.5f};
    table.gold_prop_list.at(11).prop_levels[1].cost = 40;
    GoldProp& armour = table.gold_prop_list.at(14);
    // Armour is put at its last level, 2, so there is no next value to show.
    armour.max_level = 2;
    armour.prop_levels[2].ratio = 1.25f;
    UserData::Instance().player_attribute.setAttributeByPropId(14, 2, 1.25f);
    OpenGoldShop();
    // Looks the label up anew at each call, so it also reads a card that has been rebuilt since
    // the last one.
    const auto value = [this](int n) { return Find(Card(manager->GoldShop, n), "value")->FindComponent<Label>()->text; };
    const auto dimmed = [this](int n) { return Find(Card(manager->GoldShop, n), "Button" + std::to_string(n))->FindComponent<Button>()->dimmed(); };
    EXPECT_EQ(value(2), "12.0 m/s \u2192 12.5 m/s");
    EXPECT_EQ(value(4), "1.25 pt");  // the last level: the value alone
    EXPECT_EQ(value(6), "0.30 s \u2192 0.29 s");  // both to the places the finer one needs
    // The units are the language's, at once on a switch; one the catalogue does not know stays as the table spells it.
    table.gold_prop_list.at(13).unit = "rpm";
    UIManager::SetLanguage("Chinese");
    // Checked with no frame in between, so the labels must change within the language call itself.
    EXPECT_EQ(value(2), "12.0 米/秒 \u2192 12.5 米/秒");
    EXPECT_NE(value(3).find(" rpm \u2192 "), std::string::npos) << value(3);
    UIManager::SetLanguage("English");
    EXPECT_EQ(value(6), "0.30 s \u2192 0.29 s");
    EXPECT_FALSE(dimmed(1));
    EXPECT_TRUE(dimmed(2));
    ASSERT_TRUE(Click(manager->GoldShop, "Button2"));  // a dimmed button still says why
    Frame();
    EXPECT_EQ(CoinDialogs(), 1);
    // 45 + 100 = 145 covers the 50, and the open shop must notice within a frame without being
    // reopened.
    UserData::Instance().AddGold(100);  // a watched video, say
    Frame();
    EXPECT_FALSE(dimmed(2));
}

TEST_F(ShopsTest, NoUpgradeGoesPastItsCapNorPastFifteen) {
    Start(1'000'000);
    GoldPropConfig& table = GoldPropConfig::Instance();
    GoldProp& loader = table.gold_prop_list.at(16);
    loader.max_level = 20;
    // Rows for levels 16 to 20 exist and cost little, so neither a missing row nor the price can
    // be what stops the sale. Only the limit of 15 is left to do it.
    for (int level = 16; level <= 20; ++level) loader.prop_levels[level] = PropLevel{level, 10, 0.1f};
    table.gold_prop_list.at(14).max_level = 3;
    PlayerAttribute& attribute = UserData::Instance().player_attribute;
    attribute.setAttributeByPropId(16, 15, 0.14f);
    attribute.setAttributeByPropId(14, 2, 1);
    GoldShop& shop = OpenGoldShop();
    ASSERT_TRUE(Click(manager->GoldShop, "Button4"));  // armour 2 → 3, its last level
    Frame();
    // Read after the allowed purchase, so the two refused ones below must leave exactly this
    // amount.
    const int gold = Gold();
    // Called directly because a card at its last level has no buy button to click.
    shop.Upgrade(4);
    shop.Upgrade(6);
    Frame();
    EXPECT_EQ(Level(14), 3);
    EXPECT_EQ(Level(16), 15);
    EXPECT_EQ(Gold(), gold);
    SceneObject* armour = Card(manager->GoldShop, 4);
    EXPECT_EQ(Find(armour, "BuyButton"), nullptr);
    EXPECT_EQ(Find(armour, "price"), nullptr);
    EXPECT_NE(Find(armour, "Progress"), nullptr);
    EXPECT_EQ(Find(armour, "slot4"), nullptr);  // pips past the cap are not shown
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Find(armour, "slot" + std::to_string(k))->FindComponent<Sprite>()->spriteName, "pip_on");
}

TEST_F(ShopsTest, AnUpgradeWithoutItsTableRowIsSkipped) {
    Start(1000);
    // Slot 3 belongs to id 13, as slots are numbered from 1 and ids from 11. With the row gone,
    // both Upgrade and Refresh must cope, and a missing row must not be reported as a lack of
    // gold.
    GoldPropConfig::Instance().gold_prop_list.erase(13);
    GoldShop& shop = OpenGoldShop();
    shop.Upgrade(3);
    shop.Refresh();
    EXPECT_EQ(Level(13), 0);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(CoinDialogs(), 0);
}

// A level that would pay the player is not offered: no price, no buy button, no sale.
TEST_F(ShopsTest, AnUpgradeWithANegativeCostIsHiddenAndNotSold) {
    Start(1000);
    GoldPropConfig::Instance().gold_prop_list.at(12).prop_levels.at(1).cost = -500;
    GoldShop& shop = OpenGoldShop();
    SceneObject* card = Card(manager->GoldShop, 2);
    EXPECT_EQ(Find(card, "BuyButton"), nullptr);
    EXPECT_EQ(Find(card, "price"), nullptr);
    // Unlike a card at its cap, which keeps its Progress, this one shows neither a price nor
    // Progress.
    EXPECT_EQ(Find(card, "Progress"), nullptr);
    // Were this sold, subtracting -500 would raise the gold from 1000 to 1500.
    shop.Upgrade(2);
    Frame();
    EXPECT_EQ(Level(12), 0);
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(ShopsTest, APropBundleIsAddedToTheStockForItsCost) {
    Start(1000);
    MoneyPropConfig& table = MoneyPropConfig::Instance();
    table.money_prop_list.at(2).num = 3;  // three shields for 250
    // With the list empty, the card has to show 0 for a prop that has no entry, and the purchase
    // has to create the entry.
    UserData::Instance().user_props_list.clear();
    MoneyShop& shop = OpenMoneyShop();
    SceneObject* shields = Card(manager->MoneyShop, 2);
    EXPECT_EQ(Find(shields, "num")->FindComponent<Label>()->text, "0");  // never held
    ASSERT_TRUE(Click(manager->MoneyShop, "Button2"));
    Frame();
    EXPECT_EQ(UserData::Instance().GetUserProp(MoneyPropConfig::Shield)->num, 3);
    EXPECT_EQ(Find(shields, "num")->FindComponent<Label>()->text, "3");
    // 1000 - 250 = 750: the cost is for the whole bundle and is not multiplied by its three
    // shields.
    EXPECT_EQ(Gold(), 750);
    EXPECT_EQ(Saved().GetUserProp(MoneyPropConfig::Shield)->num, 3);
    // 100 is less than 250, so this purchase opens the dialog and changes neither the stock nor
    // the gold.
    UserData::Instance().player_gold_num = 100;
    shop.Purchase(2);
    EXPECT_EQ(CoinDialogs(), 1);
    EXPECT_EQ(UserData::Instance().GetUserProp(MoneyPropConfig::Shield)->num, 3);
    EXPECT_EQ(Gold(), 100);
}

TEST_F(ShopsTest, TheNotEnoughGoldDialogOffersAVideoOnlyWhileOneMayPlay) {
    // 39 is below the first upgrade's price of 60, so the click leads to the dialog in both
    // passes.
    Start(39);
    world.CreateObject("AdBridge").Attach<AdBridge>(std::make_unique<LocalAdService>());
    for (const bool videoMayPlay : {true, false}) {
        SCOPED_TRACE(videoMayPlay);
        // Reporting a video as just shown makes the pacing refuse another one, which is the state
        // the second pass needs.
        if (!videoMayPlay) AdPacing::Instance().VideoShown();
        OpenGoldShop();
        ASSERT_TRUE(Click(manager->GoldShop, "Button1"));
        Frame();
        Frame();
        std::vector<NotEnoughtCoin*> dialogs;
        manager->PopUI->CollectComponentsBelow(dialogs);
        ASSERT_EQ(dialogs.size(), 1u);
        NotEnoughtCoin& dialog = *dialogs.front();
        // The reward button, the offer text and the caption of the close button have to agree:
        // without a video there is nothing to decline, so "NO THANKS" becomes "OK".
        EXPECT_EQ(dialog.rewardButton->activeFlag(), videoMayPlay);
        EXPECT_EQ(dialog.offer->text == Texts::Get(NotEnoughtCoin::kNoOffer), !videoMayPlay);
        EXPECT_EQ(Find(dialog.closeButton.get(), "caption")->FindComponent<Label>()->text, videoMayPlay ? "NO THANKS" : "OK");
        // Both are removed so that the next pass opens the shop again and finds exactly one
        // dialog.
        world.DestroyNow(dialog.owner());
        world.DestroyNow(*manager->GoldShop);
        Frame();
    }
}

TEST_F(ShopsTest, SlotsWithoutASoundEntryAreHiddenAndCannotBeBought) {
    Start(1000);
    MoneyPropConfig& table = MoneyPropConfig::Instance();
    // Slots 1 and 3 are spoilt in two different ways, a negative amount and a negative price.
    // Slots 2 and 4 are the ones left to show.
    table.money_prop_list.at(1).num = -5;  // would take props away
    table.money_prop_list.at(3).cost = -200;  // would pay the player
    MoneyShop& shop = OpenMoneyShop();
    const int kits = UserData::Instance().GetUserProp(MoneyPropConfig::FixBox)->num;
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Card(manager->MoneyShop, n) != nullptr, n == 2 || n == 4) << n;
    // The hidden slots are bought by direct call. Selling the first would take five kits away, and
    // the third would add 200 gold.
    shop.Purchase(1);
    shop.Purchase(3);
    shop.Purchase(5);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(UserData::Instance().GetUserProp(MoneyPropConfig::FixBox)->num, kits);
}

TEST_F(ShopsTest, AShopOpenedInBattleFreezesItAndOneFromLevelSelectionLeavesTheStateAlone) {
    Start(0);
    OpenGoldShop();
    EXPECT_EQ(shared.game.gameState, GameState::SelectLevel);
    EXPECT_EQ(TimeScale(), 1.f);
    ASSERT_TRUE(Click(manager->GoldShop, "Close"));
    Frame();
    EXPECT_FALSE(IsOpen(manager->GoldShop));
    EXPECT_EQ(shared.game.gameState, GameState::SelectLevel);
    // The manager from level selection must go before the battle starts one of its own.
    world.DestroyNow(manager->owner());
    Frame();

    StartRunningBattle();
    shared.player.playerHP = 50;
    // In battle the shop is opened by its button on the game screen, so the click also covers the
    // freeze. Time scale 0 must still hold after a second, and closing must bring back both the
    // run state and scale 1.
    ASSERT_TRUE(Click(manager->gameScene, "GoldShop"));
    Seconds(1);
    EXPECT_EQ(shared.game.gameState, GameState::Shop);
    EXPECT_EQ(TimeScale(), 0.f);
    ASSERT_TRUE(Click(manager->GoldShop, "Close"));
    Frame();
    EXPECT_EQ(shared.game.gameState, GameState::run);
    EXPECT_EQ(TimeScale(), 1.f);
}

}  // namespace
}  // namespace tw
