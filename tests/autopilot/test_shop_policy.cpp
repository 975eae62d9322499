#include <gtest/gtest.h>

#include "autopilot/ShopPolicy.h"
#include "data/ConfigTables.h"
#include "data/MoneyPropConfig.h"
#include "data/UserData.h"

namespace tw {
namespace {

// The shipped prop shop: repair boxes in slot 1 for 150, shields in slot 2 for 250.
class ShopPolicyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ConfigTables::LoadAll(); }
    static UserData Player(int gold, int boxes, int shields) {
        UserData user;
        user.player_gold_num = gold;
        user.user_props_list = {{MoneyPropConfig::FixBox, boxes, 1}, {MoneyPropConfig::Shield, shields, 1}};
        return user;
    }
};

TEST_F(ShopPolicyTest, RepairBoxesUpToThreeComeBeforeOneShield) {
    struct Case {
        int gold, boxes, shields;
        std::optional<std::string> button;
    };
    const Case cases[] = {
        {1000, 0, 0, "Button1"}, {1000, 2, 0, "Button1"}, {1000, 3, 0, "Button2"}, {1000, 3, 1, std::nullopt},
        {200, 3, 0, std::nullopt},  // a shield it cannot pay for
        {100, 0, 0, std::nullopt},  // nor a box
        {200, 0, 0, "Button1"},     {249, 5, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopPolicy::NextProp(Player(c.gold, c.boxes, c.shields)), c.button)
            << c.gold << " gold, " << c.boxes << " boxes, " << c.shields << " shields";
}

}  // namespace
}  // namespace tw
