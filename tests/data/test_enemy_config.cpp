// The enemies' data file: the shipped numbers load, a broken copy is refused
// at its line, and numbers that play but look unmeant are warned about.

#include "data/DataChecker.h"
#include "data/EnemyConfig.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

// Each case edits one spot in a scratch copy of the shipped tables with Break(), lets DataChecker
// read the copy, and compares the fault it reports with the line Break() returned.
class EnemyConfigTest : public DataTest {
protected:
    // Load() fills the shared EnemyConfig, so it is dropped here; otherwise the rows one test
    // loaded would still be there for the next. The base teardown has to be called by hand, since
    // this override replaces it.
    void TearDown() override {
        EnemyConfig::ResetInstance();
        DataTest::TearDown();
    }
    fs::path File() const { return Scratch() / "assets" / "Config" / "cn" / EnemyConfig::kFileName; }
    // Replaces the first `from` in a copy of the shipped tables; returns the line it was on.
    int Break(const std::string& from, const std::string& to) {
        // A fresh copy undoes the edit of the round before. Without it the faults would pile up,
        // and the checks for exactly one fault would fail from the second case on.
        CopyShippedTables();
        std::string text = ReadWhole(File());
        const auto at = text.find(from);
        // ASSERT_NE cannot stand here, as it returns nothing and this function returns an int. A
        // text that is not found is recorded as a failure and answered with 0, the copy left
        // unedited.
        EXPECT_NE(at, std::string::npos) << from;
        if (at == std::string::npos) return 0;
        // The line is taken before the edit, because a replacement may drop the text: once the
        // whole row of boss 104 is gone there is nothing left to look for.
        const int line = LineOf(text, from);
        text.replace(at, from.size(), to);
        WriteWhole(File(), text);
        return line;
    }
};

TEST_F(EnemyConfigTest, TheShippedNumbersCoverEveryKindAndShellPool) {
    ASSERT_TRUE(EnemyConfig::Instance().Load());
    const EnemyConfig& table = EnemyConfig::Instance();
    for (int kind : {1, 2, 3, 4, 5, 101, 102, 103, 104, 105, 106, 107}) ASSERT_NE(table.Kind(kind), nullptr) << kind;
    for (int kind : {1, 2, 3, 4}) EXPECT_TRUE(table.Kind(kind)->pattern) << kind << " fires";
    EXPECT_FALSE(table.Kind(5)->pattern);
    // Kind 5 is the TNT tank: it fires nothing and has only its blast, so it has to stop within
    // the blast's reach, shipped as 8 against 20.
    EXPECT_LE(table.Kind(5)->stop_distance, DataChecker::kTntBlastReach);
    for (int pool : {24, 25, 26, 30, 31, 32, 33, 34, 35}) EXPECT_NE(table.Shell(pool), nullptr) << pool;
    EXPECT_GT(table.mine_health, 0);
    // Every gun outranges the distance its tank stops at, so a tank that stops can hit.
    for (const auto& [id, kind] : table.kinds)
        if (kind.pattern) {
            // Reach is speed times lifetime: a shell of pool 34, at speed 20 for 2.5 s, flies 50
            // units, so a tank using it must stop at less than 50.
            const EnemyShellInfo& shell = *table.Shell(kind.pattern->bullet_pool);
            EXPECT_GT(shell.speed * shell.lifetime, kind.stop_distance) << "kind " << id;
        }
}

TEST_F(EnemyConfigTest, ABrokenCopyIsRefusedAtItsLine) {
    const struct {
        const char* name;
        // The first place where the from text occurs is edited, and it must match the shipped file
        // letter for letter, spaces and line ends included. A change to the shipped numbers may
        // therefore need a change here.
        std::string from, to;
        std::string message;
        int line;  // 0: the broken line; otherwise that line
    } cases[] = {
        {"no pattern pool", "Pool=\"31\" FireTime", "Pool=\"24\" FireTime", "Pool 24 is no fire-pattern shell pool (30-35)", 0},
        {"a cycle of 0 s", "FireTime=\"1.2\" IntervalTime=\"1.8\"", "FireTime=\"0\" IntervalTime=\"0\"", "the cycle lasts 0 s, less than 0.1", 0},
        {"a burst of no volleys", "ShootNum=\"2\"", "ShootNum=\"0\"", "ShootNum 0 must be between 1 and 50 for a burst", 0},
        {"a burst without its count", " ShootNum=\"2\"", "", "missing attribute \"ShootNum\"", 0},
        {"a fire type", "FireType=\"1\"", "FireType=\"3\"", "FireType must be 0 (one volley a cycle) or 1 (a burst)", 0},
        {"a TNT that fires", "<Enemy NpcId=\"5\" MoveSpeed=\"9\" StopDistance=\"8\"/>",
         "<Enemy NpcId=\"5\" MoveSpeed=\"9\" StopDistance=\"8\"><Pattern FireType=\"0\" RotateType=\"0\" Pool=\"30\" FireTime=\"1\" IntervalTime=\"1\"/></Enemy>",
         "the TNT tank (kind 5) fires no pattern", 0},
        {"a boss as an ordinary row", "<Enemy NpcId=\"1\"", "<Enemy NpcId=\"101\"", "NpcId 101 is no ordinary kind (1-5)", 0},
        {"a duplicate", "NpcId=\"102\"", "NpcId=\"101\"", "duplicate NpcId 101", 0},
        {"an unknown row", "<Shell Pool=\"35\"", "<Shel Pool=\"35\"", "<Shel> where an <Enemy>, <Boss> or <Shell> row must stand", 0},
        {"a speed below 0", "MoveSpeed=\"7\"", "MoveSpeed=\"-7\"", "<Enemy> MoveSpeed -7 must be above 0 and at most 100", 0},
        {"a missing boss", "  <Boss NpcId=\"104\" StopDistance=\"26\"/>\n", "", "no <Boss> row for kind 104", 2},
        {"a missing shell", "  <Shell Pool=\"34\" Speed=\"20\" Lifetime=\"2.5\"/>\n", "", "no <Shell> row for pool 34", 2},
        {"a mine without health", "MineHealth=\"40\"", "MineHealth=\"0\"", "MineHealth 0 must be above 0", 0},
        {"an element inside a row", "<Shell Pool=\"34\" Speed=\"20\" Lifetime=\"2.5\"/>",
         "<Shell Pool=\"34\" Speed=\"20\" Lifetime=\"2.5\"><Shell Pool=\"35\" Speed=\"20\" Lifetime=\"2.5\"/></Shell>",
         "an element <Shell> inside the row <Shell>; a row holds nothing", 0},
        {"a cycle of 1e-30 s", "FireTime=\"1.2\" IntervalTime=\"1.8\"", "FireTime=\"1e-30\" IntervalTime=\"0\"",
         "the cycle lasts 1e-30 s, less than 0.1", 0},
        {"a burst of 100 000 shells", "ShootNum=\"2\"", "ShootNum=\"100000\"", "ShootNum 100000 must be between 1 and 50", 0},
        {"a tank at a million units a second", "MoveSpeed=\"7\"", "MoveSpeed=\"1000000\"",
         "<Enemy> MoveSpeed 1e+06 must be above 0 and at most 100, the range a battle can play", 0},
        {"a shell that never ends", "Lifetime=\"2.5\"", "Lifetime=\"1e30\"", "<Shell> Lifetime 1e+30 must be above 0 and at most 30", 0},
        {"text inside a pattern", "IntervalTime=\"1.8\"/>", "IntervalTime=\"1.8\">fast</Pattern>", "a text inside the row <Pattern>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int line = Break(c.from, c.to);
        const auto faults = DataChecker::Check();
        // One break must give one fault, with no second one following from it. The ASSERT also
        // guards faults[0] below, which does not exist when the list is empty.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_FALSE(faults[0].warning);
        EXPECT_EQ(faults[0].file, File().string());
        EXPECT_EQ(faults[0].line, c.line ? c.line : line) << faults[0].ToString();
        EXPECT_NE(faults[0].message.find(c.message), std::string::npos) << faults[0].ToString();
    }
}

TEST_F(EnemyConfigTest, NumbersThatPlayButLookUnmeantAreWarnings) {
    const struct {
        std::string from, to, message;
    } cases[] = {
        {"StopDistance=\"8\"", "StopDistance=\"25\"", "the TNT tank stops at 25, beyond its blast's reach of 20"},
        {"<Boss NpcId=\"107\" StopDistance=\"28\"", "<Boss NpcId=\"107\" StopDistance=\"45\"", "boss kind 107 opens fire at 45"},
        {"<Enemy NpcId=\"4\" MoveSpeed=\"5.5\" StopDistance=\"26\">\n    <Pattern FireType=\"0\" RotateType=\"1\" Pool=\"33\" "
         "FireTime=\"0.8\" IntervalTime=\"1.4\" GunRotateSpeed=\"50\"/>\n  </Enemy>",
         "<Enemy NpcId=\"4\" MoveSpeed=\"5.5\" StopDistance=\"26\"/>", "enemy kind 4 has no <Pattern>: it never fires"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const int line = Break(c.from, c.to);
        const auto faults = DataChecker::Check();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_TRUE(faults[0].warning);
        EXPECT_EQ(faults[0].line, line);
        EXPECT_NE(faults[0].message.find(c.message), std::string::npos) << faults[0].ToString();
        // A warning is listed but does not refuse the tables: a stop distance of 25 against a
        // reach of 20 can still be played, so a list of warnings alone has to leave Refuses()
        // false.
        EXPECT_FALSE(DataChecker::Refuses(faults));
    }
}

}  // namespace
}  // namespace tw::test
