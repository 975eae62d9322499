/*
 * Checks the loading of the three prop tables and the lookups on them: weighted drops, upgrade
 * rows and shop goods. Small helpers build XML text, WriteAsset stores it, and Load reads it into
 * a shared config instance, so a table has to be written before Load. Tests that write nothing use
 * the shipped tables. A faulty table must end in a ConfigError that carries the asset, the line
 * and the reason.
 */
#include "data/ConfigError.h"
#include "tests/data/DataTestSupport.h"
#include "platform/core/Random.h"

namespace tw::test {
namespace {

using PropConfigTest = DataTest;

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::string DropTable(const std::string& props) {
    return kDecl + "<NpcProps>\n  <Npc NpcId=\"1\">\n" + props + "  </Npc>\n</NpcProps>\n";
}

std::string Drop(int propId, int ratio, int num = 1) {
    return "    <Prop PropId=\"" + std::to_string(propId) + "\" Name=\"p\" Num=\"" + std::to_string(num) + "\" Ratio=\"" +
           std::to_string(ratio) + "\"/>\n";
}

TEST_F(PropConfigTest, DropsAreDrawnByWeight) {
    // The weights add up to 1 + 0 + 3 = 4, so the expected shares are 1/4, none and 3/4.
    WriteAsset("Config/cn/NpcProps.xml", DropTable(Drop(1, 1) + Drop(2, 0) + Drop(3, 3)));
    NpcPropConfig& table = NpcPropConfig::Instance();
    table.Load();
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    Random::Seed(7);
    // Indexed by prop_id. The table holds ids 1 to 3, so slot 0 stays unused.
    int drawn[4] = {};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) {
        const Prop* prop = table.RandomNpcProp(1);
        ASSERT_NE(prop, nullptr);
        ++drawn[prop->prop_id];
    }
    // The standard deviation of this share is sqrt(0.25 * 0.75 / 40000), about 0.0022, so the
    // tolerance of 0.01 is more than four deviations wide.
    EXPECT_NEAR(drawn[1] / double(kDraws), 0.25, 0.01);
    EXPECT_EQ(drawn[2], 0);
    EXPECT_NEAR(drawn[3] / double(kDraws), 0.75, 0.01);
    EXPECT_EQ(table.RandomNpcProp(2), nullptr) << "a kind without drops drops nothing";
}

TEST_F(PropConfigTest, AllWeightsZeroDropNothing) {
    WriteAsset("Config/cn/NpcProps.xml", DropTable(Drop(1, 0) + Drop(2, 0)));
    NpcPropConfig::Instance().Load();
    // With a total weight of 0 there is nothing to draw from, and the answer is null rather than
    // the first entry.
    EXPECT_EQ(NpcPropConfig::Instance().RandomNpcProp(1), nullptr);
}

TEST_F(PropConfigTest, ShippedUpgradeAndShopLookups) {
    GoldPropConfig& gold = GoldPropConfig::Instance();
    MoneyPropConfig& money = MoneyPropConfig::Instance();
    gold.Load();
    money.Load();
    // The top level is read from the table, so the test still holds when the shipped data gains
    // levels. Levels run up to and including max_level.
    const int maxLevel = gold.gold_prop_list.at(14).max_level;
    EXPECT_NE(gold.GetGoldPropByPropAndLevel(14, maxLevel), nullptr);
    EXPECT_EQ(gold.GetGoldPropByPropAndLevel(14, maxLevel + 1), nullptr);
    EXPECT_EQ(gold.GetGoldPropByPropAndLevel(17, 0), nullptr);
    ASSERT_NE(money.getMoneyPropByPropName("FirePower"), nullptr);
    EXPECT_EQ(money.getMoneyPropByPropName("FirePower")->prop_id, 15);
    ASSERT_NE(money.getMoneyPropByPropName("Speed"), nullptr);
    EXPECT_EQ(money.getMoneyPropByPropName("Magnet"), nullptr);
}

// Case and spaces count: "firepower" and "Speed " with a space at the end both give -1, the answer
// for an unknown name.
TEST(MoneyPropNames, MapExactlyToConsumableIds) {
    const std::pair<const char*, int> cases[] = {
        {"FirePower", 15}, {"FixBox", 11}, {"Shield", 14}, {"Speed", 12},
        {"Magnet", -1},    {"firepower", -1}, {"", -1}, {"Speed ", -1},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(MoneyPropConfig::StringToPropId(name), id) << '"' << name << '"';
}

// One broken table. The file name also picks the config that loads it, line counts from 1, and
// message needs to be only a part of the error's text.
struct TableFault {
    const char* file;
    std::string text;
    int line;
    const char* message;
};

TEST_F(PropConfigTest, TableFaultsNameTheLine) {
    const TableFault cases[] = {
        {"NpcProps.xml", DropTable(Drop(1, 1) + "    <Prop PropId=\"2\" Name=\"p\" Num=\"1\" Ratio=\"1.5\"/>\n"), 5,
         "\"Ratio\": \"1.5\" is not a whole number"},
        {"NpcProps.xml", kDecl + "<NpcProps>\n  <Npc NpcId=\"1\"/>\n  <Npc NpcId=\"1\"/>\n</NpcProps>", 4, "duplicate NpcId 1"},
        {"GoldProps.xml",
         kDecl + "<GoldProps>\n  <GoldProp PropId=\"11\" MaxLevel=\"0\" MaxRatio=\"1\" Name=\"a\">\n    <Level Level=\"0\" Cost=\"0\" Ratio=\"1\"/>\n  </GoldProp>\n</GoldProps>",
         3, "<GoldProp>: missing attribute \"Unit\""},
        {"GoldProps.xml",
         kDecl + "<GoldProps>\n  <GoldProp PropId=\"11\" MaxLevel=\"1\" MaxRatio=\"1\" Name=\"a\" Unit=\"\">\n    <Level Level=\"0\" Cost=\"0\" Ratio=\"1\"/>\n    <Level Level=\"0\" Cost=\"5\" Ratio=\"2\"/>\n  </GoldProp>\n</GoldProps>",
         5, "duplicate Level 0"},
        {"MoneyProps.xml",
         kDecl + "<MoneyProps>\n  <MoneyProp ItemId=\"1\" PropId=\"15\" Name=\"\" Desc=\"\" Num=\"1\" Ratio=\"2\" Cost=\"10\" Unit=\"\"/>\n"
                 "  <MoneyProp ItemId=\"1\" PropId=\"12\" Name=\"\" Desc=\"\" Num=\"1\" Ratio=\"2\" Cost=\"10\" Unit=\"\"/>\n</MoneyProps>",
         4, "duplicate ItemId 1"},
    };
    for (const TableFault& c : cases) {
        SCOPED_TRACE(c.message);
        // Load fills shared instances, so each case starts afresh and does not meet what an
        // earlier one left behind.
        ResetSharedData();
        const std::string asset = std::string("Config/cn/") + c.file;
        WriteAsset(asset, c.text);
        try {
            if (std::string(c.file) == "NpcProps.xml") NpcPropConfig::Instance().Load();
            if (std::string(c.file) == "GoldProps.xml") GoldPropConfig::Instance().Load();
            if (std::string(c.file) == "MoneyProps.xml") MoneyPropConfig::Instance().Load();
            ADD_FAILURE() << "loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.File(), asset);
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace tw::test
