/*
 * Checks how a PlayerAttribute turns six upgrade levels into values by looking them up in a
 * GoldProps table. The fixture writes a made-up table and then loads it into the shared
 * GoldPropConfig, so an expected value follows from id and level alone. WithLevels fills the
 * attributes, and RefreshAttributes replaces their values from the table. The tests without the
 * fixture load no table and check which ids answer and how the lowest level is found.
 */
#include "data/PlayerAttribute.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

// Upgrades 11-16 with levels 0-15 whose value is id * 100 + level, and a
// full-set value of id * 1000; plus an id outside the attributes.
std::string UpgradeTable() {
    std::string text = "<?xml version=\"1.0\"?>\n<GoldProps>\n";
    for (const int id : {11, 12, 13, 14, 15, 16, 17}) {
        text += "<GoldProp PropId=\"" + std::to_string(id) + "\" MaxLevel=\"15\" MaxRatio=\"" + std::to_string(id * 1000) +
                "\" Name=\"\" Unit=\"\">\n";
        for (int level = 0; level <= 15; ++level)
            text += "<Level Level=\"" + std::to_string(level) + "\" Cost=\"1\" Ratio=\"" + std::to_string(id * 100 + level) + "\"/>\n";
        text += "</GoldProp>\n";
    }
    return text + "</GoldProps>\n";
}

// Each value starts at -5, which no table row holds, so a value that RefreshAttributes left alone
// can be told from one it read.
PlayerAttribute WithLevels(const std::array<int, 6>& levels) {
    PlayerAttribute a;
    for (int i = 0; i < 6; ++i) a.setAttributeByPropId(11 + i, levels[i], -5);
    return a;
}

class PlayerAttributeTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        WriteAsset("Config/cn/GoldProps.xml", UpgradeTable());
        GoldPropConfig::Instance().Load();
    }
};

TEST_F(PlayerAttributeTest, RefreshTakesTheRowOrTheFullSetValue) {
    struct Case {
        std::array<int, 6> levels;
        bool fullSet;
    };
    // With one level short of 15 the rows still count: id 16 at level 14 gives 1614. With all six
    // at 15, id 11 gives 11000 instead of 1115. A level of 16 counts towards the full set and is
    // brought back to 15.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, false},
        {{3, 9, 12, 0, 5, 7}, false},
        {{15, 15, 15, 15, 15, 14}, false},
        {{15, 15, 15, 15, 15, 15}, true},
        {{16, 15, 15, 15, 15, 15}, true},
    };
    for (const Case& c : cases) {
        PlayerAttribute a = WithLevels(c.levels);
        a.RefreshAttributes();
        for (int i = 0; i < 6; ++i) {
            const int id = 11 + i;
            SCOPED_TRACE(testing::Message() << "id " << id << " level " << c.levels[i]);
            EXPECT_EQ(a.getAttributeLevelByPropId(id), c.fullSet ? 15 : c.levels[i]);
            EXPECT_FLOAT_EQ(a.getAttributeValueByPropId(id), c.fullSet ? id * 1000.f : id * 100.f + c.levels[i]);
        }
    }
}

TEST_F(PlayerAttributeTest, LevelWithoutRowKeepsItsValueAndIsLogged) {
    // Id 16 at level 20 has no row, since the table ends at 15, while id 11 at level 1 still gets
    // 11 * 100 + 1 = 1101.
    PlayerAttribute a = WithLevels({1, 1, 1, 1, 1, 20});
    a.RefreshAttributes();
    EXPECT_FLOAT_EQ(a.attackSpeed, -5.f);
    EXPECT_FLOAT_EQ(a.propsAdsorption, 1101.f);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("16"), std::string::npos);
}

TEST(PlayerAttributeIds, OnlyTheSixAttributesAnswer) {
    PlayerAttribute a;
    a.setAttributeByPropId(14, 3, 1.8f);
    // Ids 10 and 17 lie just outside 11 to 16: setting them changes nothing, and asking for them
    // gives -1.
    a.setAttributeByPropId(10, 9, 9.f);
    a.setAttributeByPropId(17, 9, 9.f);
    EXPECT_EQ(a.armorLevel, 3);
    EXPECT_FLOAT_EQ(a.armor, 1.8f);
    EXPECT_EQ(a.getAttributeLevelByPropId(10), -1);
    EXPECT_EQ(a.getAttributeLevelByPropId(17), -1);
    EXPECT_FLOAT_EQ(a.getAttributeValueByPropId(17), -1.f);
    EXPECT_EQ(a.minReachedLevel(), 0);
}

TEST(PlayerAttributeLevels, LowestLevelIsCappedAtFifteen) {
    EXPECT_EQ(WithLevels({20, 20, 20, 20, 20, 20}).minReachedLevel(), 15);
    EXPECT_EQ(WithLevels({3, 9, 12, 0, 5, 7}).minReachedLevel(), 0);
    EXPECT_EQ(WithLevels({9, 9, 9, 9, 9, 8}).minReachedLevel(), 8);
    // The argument is the level to reach, so six times 3 passes and a single 2 fails.
    EXPECT_TRUE(WithLevels({3, 3, 3, 3, 3, 3}).isAllReachMaxLevel(3));
    EXPECT_FALSE(WithLevels({3, 3, 3, 3, 3, 2}).isAllReachMaxLevel(3));
}

}  // namespace
}  // namespace tw::test
