/*
 * Runs the data checker over the shipped tables and over copies with a small edit in them, and
 * compares the file, line and message of each fault with what the edit should cause. A test on a
 * copy goes in a fixed order: copy the tables into the scratch folder, edit the text, then check
 * or load. Copying also moves the assets root, so the checker and the loaders read the edited
 * files while the shipped ones stay untouched. One test loads such tables through the game's own
 * path instead and looks at the values it ends up with.
 */
#include "data/DataChecker.h"
#include <map>
#include <set>

#include "data/ConfigTables.h"
#include "data/GoldPropConfig.h"
#include "data/LevelConfig.h"
#include "data/MoneyPropConfig.h"
#include "data/NpcPropConfig.h"
#include "data/PlayableRanges.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

// Both helpers work on the scratch copy, so CopyShippedTables must have run before Break. Edits
// add up until the tables are copied again, which overwrites them.
class DataCheckerTest : public DataTest {
protected:
    // Replaces the first `from` in a copied table; returns the line it was on.
    int Break(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = Scratch() / "assets" / "Config" / "cn" / file;
        std::string text = ReadWhole(path);
        const auto at = text.find(from);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing text is
        // recorded as a failure and 0 is handed back, which is no line of a file counted from 1.
        EXPECT_NE(at, std::string::npos) << from << " not in " << file;
        if (at == std::string::npos) return 0;
        // Taken before the replacement, while `from` can still be found. The text in front of it
        // does not change, so the number also holds for the start of the new text in the edited
        // file.
        const int line = LineOf(text, from);
        text.replace(at, from.size(), to);
        WriteWhole(path, text);
        return line;
    }

    // Built from the same scratch root that the assets are read from, because the tests compare it
    // with a fault's file as a whole string.
    std::string PathOf(const std::string& file) const { return (Scratch() / "assets" / "Config" / "cn" / file).string(); }
};

// Reads the shipped folder directly, where the fixture's SetUp points the assets root. Each fault
// becomes a failure with its full text, and warnings count too, since the list is not filtered by
// kind.
TEST_F(DataCheckerTest, ShippedTablesAreSound) {
    const auto faults = DataChecker::Check();
    for (const DataFault& fault : faults) ADD_FAILURE() << fault.ToString();
    EXPECT_NE(DataChecker::Summary().find("8 levels, 24 sub-levels"), std::string::npos) << DataChecker::Summary();
}

// The shipped tables as the design note promises them.
TEST_F(DataCheckerTest, ShippedTablesKeepTheirBalanceShape) {
    // SetUp leaves the shared tables reset, so they have to be loaded before anything is looked up
    // in them.
    LoadShippedTables();
    const LevelConfig& levels = LevelConfig::Instance();
    const SubLevelInfo* first = levels.getSubLevel(1, 1);
    EXPECT_EQ(first->npcs.size(), 1u);
    EXPECT_EQ(first->wave_num, 3);
    std::set<int> kinds;
    for (const auto& [levelId, level] : levels.levels) {
        bool boss = false;
        // Sub-level 3 is the last of a level, and one boss among its enemies is enough. A level
        // without that entry makes at() throw, which fails the test as well.
        for (const auto& [id, npc] : level.sub_levels.at(3).npcs) boss = boss || npc.boss == 1;
        EXPECT_TRUE(boss) << "level " << levelId << " ends without a boss";
        for (const auto& [subId, sub] : level.sub_levels)
            for (const auto& [id, npc] : sub.npcs) kinds.insert(id);
    }
    // Compared as an exact set, so the test fails both when one of these kinds is used in no
    // sub-level and when a new kind appears. A new kind has to be added here.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107}));
    for (const int kind : kinds) {
        const auto drops = NpcPropConfig::Instance().npc_prop_list.find(kind);
        ASSERT_NE(drops, NpcPropConfig::Instance().npc_prop_list.end()) << "kind " << kind << " drops nothing";
        int coin = 0, best = 0;
        std::map<int, int> weight;
        // Summed by prop, because a kind's list may name the same prop in several entries: two
        // entries of weight 20 count as 40.
        for (const Prop& prop : drops->second.prop_list) weight[prop.prop_id] += prop.ratio;
        // Prop 1 is the coin; its weight goes to `coin`, and the largest weight of the others to
        // `best`. Weights of 40 for prop 1, 30 for prop 2 and 10 for prop 6 would give 40 against
        // 30. A tie fails the strict comparison below, and so does a kind that drops no coins, as
        // `coin` then stays 0.
        for (const auto& [id, w] : weight) (id == 1 ? coin : best) = std::max(id == 1 ? coin : best, w);
        EXPECT_GT(coin, best) << "coins are the most common drop of kind " << kind;
    }
    // The checker refuses a MaxLevel above 15, so together the two tests hold the shipped upgrades
    // at exactly 15.
    for (const auto& [id, prop] : GoldPropConfig::Instance().gold_prop_list) EXPECT_GE(prop.max_level, 15) << id;
}

// One edit and the faults it must cause. `from` is replaced at its first occurrence, so it has to
// be long enough to pick the intended entry. New elements go on the same line as the text they
// replace, because the faults are all expected there.
struct BrokenCopy {
    const char* name;
    const char* file;
    std::string from, to;
    std::vector<std::string> messages;  // one fault each, at the broken line
};

// The messages are in the order the checker reports them, and a warning takes a place in the list
// like any other fault.
TEST_F(DataCheckerTest, EachBrokenCopyIsRefusedAtItsLine) {
    // The totals in the messages include the entries already in the table. A weight of 2147483647
    // put before kind 1's existing 100 gives 2147483747, and Num 2147483647 beside the existing 5
    // gives 2147483652; both exceed a 32-bit int, so the sums must be kept in a wider type.
    // Likewise 101 and 5 make the 106 that NpcNum 5 falls short of.
    const BrokenCopy cases[] = {
        {"no enemy per wave", "Levels.xml", "NpcNum=\"4\"", "NpcNum=\"0\"", {"NpcNum 0 must be between 1 and the sum of Num (4)"}},
        {"more per wave than listed", "Levels.xml", "NpcNum=\"4\"", "NpcNum=\"5\"", {"NpcNum 5 must be between 1"}},
        {"kind without template", "Levels.xml", "NpcId=\"1\"", "NpcId=\"6\"", {"enemy kind 6 has no template"}},
        {"duplicate kind", "Levels.xml", "<Npc NpcId=\"1\" Blood=\"43.99\" Damage=\"2\" Num=\"5\" Boss=\"0\"/>",
         "<Npc NpcId=\"1\" Blood=\"43.99\" Damage=\"2\" Num=\"5\" Boss=\"0\"/><Npc NpcId=\"1\" Blood=\"1\" Damage=\"1\" Num=\"1\" Boss=\"0\"/>",
         {"duplicate NpcId 1 in this sub-level"}},
        {"comment", "Levels.xml", "<SubLevel SubLevelId=\"2\"", "<!-- try harder --><SubLevel SubLevelId=\"2\"",
         {"comment where an element must stand"}},
        {"no declaration", "Levels.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", "", {"missing declaration"}},
        {"drop outside 1-6", "NpcProps.xml", "PropId=\"6\"", "PropId=\"7\"", {"drop PropId 7 is outside 1-6"}},
        {"fractional weight", "NpcProps.xml", "Ratio=\"40\"", "Ratio=\"5.5\"", {"\"Ratio\": \"5.5\" is not a whole number"}},
        {"negative weight", "NpcProps.xml", "Ratio=\"40\"", "Ratio=\"-1\"", {"drop PropId 1: Ratio -1 is negative"}},
        {"weights past 32 bits", "NpcProps.xml", "<Npc NpcId=\"1\">",
         "<Npc NpcId=\"1\"><Prop PropId=\"1\" Name=\"a\" Num=\"1\" Ratio=\"2147483647\"/>",
         {"the drop weights (Ratio) of NpcId 1 add up to 2147483747, more than 2147483647"}},
        {"counts past 32 bits", "Levels.xml", "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"20\">",
         "NpcNum=\"0\" WaveNum=\"3\" WaveInterval=\"20\"><Npc NpcId=\"2\" Blood=\"1\" Damage=\"1\" Num=\"2147483647\" Boss=\"0\"/>",
         {"Num 2147483647 must be between 0 and 100", "NpcNum 0 must be between 1 and the sum of Num (2147483652)"}},
        {"level without sub-levels", "Levels.xml", "</Levels>", "<Level LevelId=\"9\" Name=\"x\" WaveInterval=\"1\"/></Levels>",
         {"level 9 has no SubLevelId 1, 2 and 3"}},
        {"missing attribute", "GoldProps.xml", " Unit=\"m\"", "", {"missing attribute \"Unit\""}},
        {"item outside the slots", "MoneyProps.xml", "ItemId=\"4\"", "ItemId=\"7\"", {"ItemId 7 is outside the shop slots 1-6"}},
        {"no consumable", "MoneyProps.xml", "PropId=\"11\"", "PropId=\"13\"", {"PropId 13 is no consumable"}},
        {"duplicate ItemId", "MoneyProps.xml", "ItemId=\"2\"", "ItemId=\"1\"", {"duplicate ItemId 1"}},
        {"bundle that takes props", "MoneyProps.xml", "Num=\"1\"", "Num=\"-2\"", {"Num -2 must be between 0 and 999999"}},
        {"bundle that pays", "MoneyProps.xml", "Cost=\"150\"", "Cost=\"-150\"", {"Cost -150 must not be negative"}},
        {"upgrade that pays", "GoldProps.xml", "Cost=\"60\"", "Cost=\"-60\"", {"Cost -60 must not be negative"}},
        {"no wave", "Levels.xml", "WaveNum=\"3\"", "WaveNum=\"0\"", {"WaveNum 0 must be between 1 and 100"}},
        {"waves before their time", "Levels.xml", "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"20\"",
         "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"-1\"", {"WaveInterval -1 must be between 0 and 600"}},
        {"enemy without health", "Levels.xml", "Blood=\"43.99\"", "Blood=\"0\"", {"Blood 0 must be above 0"}},
        // Levels above 15 are taken back to 15 once every upgrade is there; the
        // largest ones once kept the checker busy for good.
        {"MaxLevel beyond the game", "GoldProps.xml", "MaxLevel=\"15\"", "MaxLevel=\"2147483647\"",
         {"upgrade 11: MaxLevel 2147483647 is outside 0-15"}},
        {"MaxLevel one too high", "GoldProps.xml", "MaxLevel=\"15\"", "MaxLevel=\"16\"", {"MaxLevel 16 is outside 0-15"}},
        {"negative MaxLevel", "GoldProps.xml", "MaxLevel=\"15\"", "MaxLevel=\"-1\"", {"MaxLevel -1 is outside 0-15"}},
        // Numbers no battle can play: endless waves, spawn lists that fill the memory, endless drops.
        {"a million waves", "Levels.xml", "WaveNum=\"3\"", "WaveNum=\"1000000\"", {"WaveNum 1000000 must be between 1 and 100, the range a battle can play"}},
        {"a wave a million seconds apart", "Levels.xml", "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"20\"",
         "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"1e6\"", {"WaveInterval 1e+06 must be between 0 and 600"}},
        {"a spawn list past the pools", "Levels.xml", "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"20\">",
         "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"20\"><Npc NpcId=\"2\" Blood=\"1\" Damage=\"1\" Num=\"101\" Boss=\"0\"/>",
         {"Num 101 must be between 0 and 100", "NpcNum 5 is less than the sum of Num (106)"}},
        {"a drop of 100 000 pickups", "NpcProps.xml", "Num=\"2\" Ratio=\"40\"", "Num=\"100000\" Ratio=\"40\"",
         {"Num 100000 must be between 0 and 50"}},
        {"a shop bundle past the prop cap", "MoneyProps.xml", "Num=\"1\"", "Num=\"2147483647\"", {"Num 2147483647 must be between 0 and 999999"}},
        {"a speed prop of 3e38", "MoneyProps.xml", "Ratio=\"1.5\"", "Ratio=\"3e38\"", {"Ratio 3e+38 must be between 0 and 10"}},
        {"an upgrade past all reason", "GoldProps.xml", "Cost=\"60\" Ratio=\"10\"", "Cost=\"60\" Ratio=\"1e9\"",
         {"Ratio 1e+09 must be between 0 and 1000"}},
    };
    for (const BrokenCopy& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, otherwise the edits of earlier cases would add their own
        // faults to the count.
        CopyShippedTables();
        const int line = Break(c.file, c.from, c.to);
        const auto faults = DataChecker::Check();
        // Stops the test on a wrong count, since the loop below uses the same index for both
        // lists. It also catches extra faults that an edit sets off elsewhere.
        ASSERT_EQ(faults.size(), c.messages.size());
        for (std::size_t i = 0; i < faults.size(); ++i) {
            EXPECT_EQ(faults[i].file, PathOf(c.file));
            EXPECT_EQ(faults[i].line, line) << faults[i].ToString();
            // A part of the message is enough, so a case may quote just its telling piece, such as
            // "NpcNum 5 must be between 1".
            EXPECT_NE(faults[i].message.find(c.messages[i]), std::string::npos) << faults[i].ToString();
        }
    }
}

// The game takes what the checker refuses back into the range a battle can play, so such a table still ends.
TEST_F(DataCheckerTest, TheGameTakesUnplayableNumbersIntoTheirRange) {
    CopyShippedTables();
    // The text runs over a line break and the next line's six spaces of indentation, so
    // reformatting Levels.xml would keep it from being found. Spanning both lines lets one edit
    // change the sub-level and its first enemy.
    Break("Levels.xml", "NpcNum=\"5\" WaveNum=\"3\" WaveInterval=\"20\">\n      <Npc NpcId=\"1\" Blood=\"43.99\" Damage=\"2\" Num=\"5\"",
          "NpcNum=\"5\" WaveNum=\"1000000\" WaveInterval=\"1e6\">\n      <Npc NpcId=\"1\" Blood=\"1e30\" Damage=\"2.4\" Num=\"2147483647\"");
    Break("NpcProps.xml", "Num=\"2\" Ratio=\"40\"", "Num=\"100000\" Ratio=\"40\"");
    Break("MoneyProps.xml", "Ratio=\"1.5\"", "Ratio=\"3e38\"");
    Break("GoldProps.xml", "Cost=\"60\" Ratio=\"10\"", "Cost=\"60\" Ratio=\"1e9\"");
    // Loaded after all the edits, because Break changes files and not tables already in memory.
    // Each number too large for its range comes out as the upper end: 1000000 waves become 100, an
    // interval of 1e6 becomes 600, and a drop of 100000 becomes 50.
    ConfigTables::LoadAll();
    const SubLevelInfo& sub = *LevelConfig::Instance().getSubLevel(1, 1);
    EXPECT_EQ(sub.wave_num, 100);
    EXPECT_EQ(sub.wave_interval, 600);
    EXPECT_EQ(sub.npcs.at(1).num, 100);
    EXPECT_EQ(sub.npcs.at(1).blood, 1'000'000);
    EXPECT_EQ(NpcPropConfig::Instance().npc_prop_list.at(1).prop_list.front().num, 50);
    EXPECT_EQ(MoneyPropConfig::Instance().RatioByName("Speed", 1), 10);
    EXPECT_EQ(GoldPropConfig::Instance().GetGoldPropByPropAndLevel(11, 1)->ratio, 1000);
    // A range open at its low end keeps a number just above it.
    EXPECT_GT(PlayableRanges::kMoveSpeed.Clamp(-5.f), 0);
    // A number inside the range passes unchanged, and a range that includes its low end gives back
    // that end: -3 waves become 1.
    EXPECT_EQ(PlayableRanges::kMoveSpeed.Clamp(7.f), 7);
    EXPECT_EQ(PlayableRanges::kWaveNum.Clamp(-3), 1);
}

TEST_F(DataCheckerTest, AWaveListLongerThanItsSpawnsIsOnlyAWarning) {
    CopyShippedTables();
    // The sub-level's enemies add up to 4. NpcNum 5 would be refused as more than the list holds,
    // while 3 stays within the allowed 1 to 4 and merely falls short of the sum.
    const int line = Break("Levels.xml", "NpcNum=\"4\"", "NpcNum=\"3\"");
    const auto faults = DataChecker::Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].warning);
    EXPECT_EQ(faults[0].line, line);
    EXPECT_NE(faults[0].ToString().find("warning: NpcNum 3 is less than the sum of Num (4)"), std::string::npos)
        << faults[0].ToString();
    // Check puts warnings and refusals in one list, so a list that is not empty does not by itself
    // mean refused tables. Refuses must be asked, and a lone warning does not make it true.
    EXPECT_FALSE(DataChecker::Refuses(faults));
}

TEST_F(DataCheckerTest, AMagnetThatReachesLessThanAFullTankIsAWarning) {
    CopyShippedTables();
    // The whole row is matched, as Level 15 by itself also occurs in other upgrades. Lowering
    // Ratio from 45 to 38 must bring this one warning and no fault about the number's range.
    const int line = Break("GoldProps.xml", "<Level Level=\"15\" Cost=\"1040\" Ratio=\"45\"/>",
                           "<Level Level=\"15\" Cost=\"1040\" Ratio=\"38\"/>");
    const auto faults = DataChecker::Check();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].warning);
    EXPECT_EQ(faults[0].line, line);
    EXPECT_NE(faults[0].message.find("makes that tank worse"), std::string::npos) << faults[0].ToString();
}

// Faults about something missing stand at the entry that lacks it, or at the
// root when a whole entry is missing; an entry changed into something no table
// knows is told at its own line too.
TEST_F(DataCheckerTest, MissingEntriesAreReportedWhereTheyBelong) {
    // One edit can cause faults on different lines, so each expected fault carries its own anchor
    // instead of sharing the line that Break returns.
    struct Expected {
        std::string message, anchor;  // anchor: text on the fault's line after the edit
    };
    struct Case {
        const char* file;
        std::string from, to;
        std::vector<Expected> faults;
    };
    // Renumbering sub-level 3 to 4 shows the two places: the gap is told at the line of level 1,
    // which now lacks a 3, and the stray 4 at its own line. When a whole upgrade or shop entry is
    // gone, the root element is the anchor.
    const Case cases[] = {
        {"Levels.xml", "<Level LevelId=\"2\"", "<Level LevelId=\"12\"",
         {{"numbered 1 to 8 without gaps: LevelId 12 stands where 2 is missing", "<Level LevelId=\"12\""}}},
        {"Levels.xml", "<Level LevelId=\"3\"", "<Level LevelId=\"0\"",
         {{"LevelId 0 stands where 3 is missing", "<Level LevelId=\"0\""}}},
        {"Levels.xml", "SubLevelId=\"3\"", "SubLevelId=\"4\"",
         {{"level 1 has no SubLevelId 3", "<Level LevelId=\"1\""}, {"SubLevelId 4 is outside 1-3", "SubLevelId=\"4\""}}},
        {"GoldProps.xml", "Level=\"7\"", "Level=\"17\"",
         {{"Level 17 is outside 0-15 (MaxLevel)", "Level=\"17\""}, {"upgrade 11 has no row for Level 7", "PropId=\"11\""}}},
        {"GoldProps.xml", "PropId=\"13\"", "PropId=\"19\"",
         {{"PropId 19 is no upgrade (upgrades are 11-16)", "PropId=\"19\""}, {"no upgrade with PropId 13", "<GoldProps>"}}},
        {"NpcProps.xml", "<Npc NpcId=\"2\"", "<Npc NpcId=\"999\"",
         {{"drops for NpcId 999, which is no enemy kind", "<Npc NpcId=\"999\""}}},
        {"Levels.xml", "Boss=\"1\"", "Boss=\"2\"", {{"Boss 2 must be 0 or 1", "Boss=\"2\""}}},
        {"MoneyProps.xml", "PropId=\"12\"", "PropId=\"14\"",
         {{"PropId 14 is sold in more than one slot", "ItemId=\"3\""}, {"no entry for PropId 12", "<MoneyProps>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        CopyShippedTables();
        Break(c.file, c.from, c.to);
        // Read after the edit, because anchors such as LevelId="12" do not exist in the shipped
        // table.
        const std::string text = ReadWhole(PathOf(c.file));
        const auto faults = DataChecker::Check();
        ASSERT_EQ(faults.size(), c.faults.size());
        for (std::size_t i = 0; i < faults.size(); ++i) {
            EXPECT_EQ(faults[i].file, PathOf(c.file));
            EXPECT_EQ(faults[i].line, LineOf(text, c.faults[i].anchor)) << faults[i].ToString();
            EXPECT_NE(faults[i].message.find(c.faults[i].message), std::string::npos) << faults[i].ToString();
        }
    }
}

// Missing rows in a row are one fault, not one a level.
TEST_F(DataCheckerTest, MissingLevelRowsAreReportedAsRuns) {
    CopyShippedTables();
    // Twelve rows of the first upgrade are moved out of range, and level 5 is left in place to
    // split the gap into 3-4 and 6-15. The closing quote in the searched text keeps 3 from
    // matching 13, and each number is replaced once, so later upgrades keep their rows.
    for (const int level : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        Break("GoldProps.xml", "<Level Level=\"" + std::to_string(level) + "\"",
              "<Level Level=\"" + std::to_string(100 + level) + "\"");
    const auto faults = DataChecker::Check();
    std::vector<std::string> messages;
    for (const DataFault& fault : faults) messages.push_back(fault.message);
    // Whole messages are compared here, along with their order and number. The twelve strays fold
    // into one fault that names the first, 103, and counts the other 11; each run of missing
    // levels gives one more.
    EXPECT_EQ(messages, (std::vector<std::string>{"upgrade 11: Level 103 is outside 0-15 (MaxLevel) on line 7, and so are 11 more rows",
                                                  "upgrade 11 has no row for Level 3-4 (MaxLevel 15)",
                                                  "upgrade 11 has no row for Level 6-15 (MaxLevel 15)"}));
}

}  // namespace
}  // namespace tw::test
