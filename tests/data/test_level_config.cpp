#include <sys/stat.h>

#include <functional>

#include "data/ConfigError.h"
#include "data/LevelConfig.h"
#include "data/Utils.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

constexpr const char* kLevels = "Config/cn/Levels.xml";

struct NextCase {
    int level, sub, nextLevel, nextSub;
};

TEST(LevelConfigNext, FollowsTheSubLevelOrder) {
    const LevelConfig table;  // the rule does not look at the levels
    // The rule counts three sub-levels to a level, so (1, 3) goes on to (2, 1), while (2, 0)
    // starts level 2 at its first. It knows no last level: (8, 3) gives (9, 1), for which the
    // shipped table's lookup returns nullptr.
    const NextCase cases[] = {
        {0, 0, 1, 1}, {0, 2, 0, 0}, {2, 0, 2, 1}, {1, 1, 1, 2}, {1, 2, 1, 3}, {1, 3, 2, 1}, {8, 3, 9, 1},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.level << ", " << c.sub << ")");
        EXPECT_EQ(table.getNextLevelAndSubLevelId(c.level, c.sub), (NextLevelAndSubLevel{c.nextLevel, c.nextSub}));
    }
}

using LevelConfigTest = DataTest;

TEST_F(LevelConfigTest, ShippedTableLoadsAndLooksUp) {
    LevelConfig& table = LevelConfig::Instance();
    ASSERT_TRUE(table.Load());
    EXPECT_EQ(table.levels_num, 8);
    const SubLevelInfo* first = table.getSubLevel(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->wave_num, 3);
    EXPECT_EQ(first->npcs.size(), 1u);
    EXPECT_EQ(table.getLevel(1)->sub_level_num, 3);
    EXPECT_EQ(table.getSubLevel(9, 1), nullptr);
    EXPECT_EQ(table.getSubLevel(1, 4), nullptr);
    EXPECT_EQ(table.getLevel(0), nullptr);
}

TEST_F(LevelConfigTest, LoadConfigDropsTheExtensionAndReadsOnlyTheTableFile) {
    WriteAsset("Config/cn/Levels.xml", "levels");
    WriteAsset("Config/cn/Plain.txt", "plain");
    WriteAsset("Config/cn/GoldProps.xml", "gold");
    WriteAsset("Config/cn/GoldProps.bak", "backup");  // sorts first, yet is no table
    WriteAsset("Config/cn/NpcProps.txt", "notes");
    struct Case {
        const char* request;
        std::optional<std::string> text;
    };
    // A request with an extension is not answered by a file of another type: NpcProps.xml does not
    // find NpcProps.txt, though a bare Plain finds Plain.txt. An absent table gives an empty
    // optional, not an empty text.
    const Case cases[] = {
        {"Config/cn/Levels.xml", "levels"},
        {"Config/cn/Levels", "levels"},
        {"Config/cn/Plain", "plain"},
        {"Config/cn/Missing.xml", std::nullopt},
        {"Config/cn/GoldProps.xml", "gold"},
        {"Config/cn/NpcProps.xml", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::LoadConfig(c.request), c.text) << c.request;
}

TEST_F(LevelConfigTest, LevelWithoutChildrenHasNoSubLevels) {
    WriteAsset(kLevels, "<?xml version=\"1.0\"?>\n<Levels>\n  <Level LevelId=\"1\" Name=\"a\" WaveInterval=\"2.5\"/>\n</Levels>");
    LevelConfig& table = LevelConfig::Instance();
    table.Load();
    ASSERT_NE(table.getLevel(1), nullptr);
    EXPECT_EQ(table.getLevel(1)->sub_level_num, 0);
    EXPECT_TRUE(table.getLevel(1)->sub_levels.empty());
    EXPECT_FLOAT_EQ(table.getLevel(1)->wave_interval, 2.5f);
}

// A level with one sub-level of one enemy; `npc` replaces the enemy element.
std::string OneLevel(const std::string& npc, int levelId = 1) {
    return "  <Level LevelId=\"" + std::to_string(levelId) +
           "\" Name=\"a\" WaveInterval=\"20\">\n"
           "    <SubLevel SubLevelId=\"1\" Name=\"1-1\" NpcNum=\"1\" WaveNum=\"1\" WaveInterval=\"20\">\n"
           "      " + npc + "\n"
           "    </SubLevel>\n"
           "  </Level>\n";
}

const std::string kGoodNpc = "<Npc NpcId=\"1\" Blood=\"30\" Damage=\"4\" Num=\"1\" Boss=\"0\"/>";
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

struct FaultCase {
    const char* name;
    std::string text;
    int line;
    const char* message;  // a part of the message
};

// Rows nested 60 000 deep: refused where the nesting goes too deep, with nothing walked recursively.
std::string NestedRows(int depth) {
    std::string rows;
    for (int i = 0; i < depth; ++i) rows += "<Npc NpcId=\"1\" Blood=\"30\" Damage=\"4\" Num=\"1\" Boss=\"0\">";
    for (int i = 0; i < depth; ++i) rows += "</Npc>";
    return rows;
}

TEST_F(LevelConfigTest, FaultsNameTheLineAndTheRule) {
    const FaultCase cases[] = {
        {"text inside a row", kDecl + "<Levels>\n" + OneLevel("<Npc NpcId=\"1\" Blood=\"30\" Damage=\"4\" Num=\"1\" Boss=\"0\">x</Npc>") + "</Levels>",
         5, "a text inside the row <Npc>"},
        {"rows nested 60 000 deep", kDecl + "<Levels>\n" + OneLevel(NestedRows(60000)) + "</Levels>", 5,
         "<Npc> is nested 5 deep; a table nests at most 4"},
        {"duplicate NpcId", kDecl + "<Levels>\n" + OneLevel(kGoodNpc + kGoodNpc) + "</Levels>", 5, "duplicate NpcId 1"},
        {"duplicate LevelId", kDecl + "<Levels>\n" + OneLevel(kGoodNpc) + OneLevel(kGoodNpc) + "</Levels>", 8,
         "duplicate LevelId 1"},
        {"missing attribute", kDecl + "<Levels>\n" + OneLevel("<Npc NpcId=\"1\" Damage=\"4\" Num=\"1\" Boss=\"0\"/>") + "</Levels>",
         5, "<Npc>: missing attribute \"Blood\""},
        {"bad float", kDecl + "<Levels>\n" + OneLevel("<Npc NpcId=\"1\" Blood=\"3,5\" Damage=\"4\" Num=\"1\" Boss=\"0\"/>") + "</Levels>",
         5, "<Npc> attribute \"Blood\": \"3,5\" is not a number"},
        {"fractional int", kDecl + "<Levels>\n" + OneLevel("<Npc NpcId=\"1\" Blood=\"3\" Damage=\"4\" Num=\"1.5\" Boss=\"0\"/>") + "</Levels>",
         5, "\"Num\": \"1.5\" is not a whole number"},
        {"comment", kDecl + "<Levels>\n" + OneLevel("<!-- boss next -->") + "</Levels>", 5, "comment where an element"},
        {"text", kDecl + "<Levels>\n" + OneLevel("boss") + "</Levels>", 5, "text where an element"},
        {"processing instruction", kDecl + "<Levels>\n" + OneLevel("<?tool x?>") + "</Levels>", 5,
         "processing instruction where an element"},
        {"no declaration", "<Levels>\n" + OneLevel(kGoodNpc) + "</Levels>", 1, "missing declaration"},
        {"comment before the root", kDecl + "<!-- levels -->\n<Levels/>", 2, "comment where an element"},
        {"no root", kDecl, 2, "XML error"},
        {"broken XML", kDecl + "<Levels>\n  <Level LevelId=\"1\"\n</Levels>", 4, "XML error"},
        {"second root", kDecl + "<Levels>\n" + OneLevel(kGoodNpc) + "</Levels>\n<Levels/>", 9, "a second root element"},
        {"attribute twice", kDecl + "<Levels>\n" + OneLevel("<Npc NpcId=\"1\" Blood=\"3\" Damage=\"4\" Num=\"1\" Num=\"3\" Boss=\"0\"/>") + "</Levels>",
         5, "attribute \"Num\" is given twice"},
        {"unclosed element", kDecl + "<Levels>\n  <Level LevelId=\"1\" Name=\"a>b\" WaveInterval=\"20\">\n  <!-- <Level> -->\n</Levels>", 3,
         "<Level> is not closed (the end tag </Levels> on line 5 comes first)"},
        {"unclosed root", kDecl + "<Levels>\n" + OneLevel(kGoodNpc), 2, "<Levels> is not closed before the file ends"},
        {"another table's root", kDecl + "<Level>\n" + OneLevel(kGoodNpc) + "</Level>", 2, "<Level> where a <Levels> must stand"},
        {"a misspelt row", kDecl + "<Levels>\n" + OneLevel("<NPC NpcId=\"1\" Blood=\"30\" Damage=\"4\" Num=\"1\" Boss=\"0\"/>") +
         "</Levels>", 5, "<NPC> where a <Npc> must stand"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSharedData();
        WriteAsset(kLevels, c.text);
        try {
            LevelConfig::Instance().Load();
            ADD_FAILURE() << "loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.File(), kLevels);
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(LevelConfigTest, MissingAssetFailsTheLoad) {
    UseScratchAssets();
    try {
        LevelConfig::Instance().Load();
        ADD_FAILURE() << "loaded";
    } catch (const ConfigError& e) {
        // There is no file to point into, so the text names the asset and carries no line number.
        EXPECT_STREQ(e.what(), "Config/cn/Levels.xml: missing asset");
    }
}

// What stands in a table's place but is no readable file is told for what it is, not as missing;
// a pipe nobody writes does not hold the loader up, and a huge file is refused unread.
TEST_F(LevelConfigTest, ATableThatIsNoFileIsToldApartFromAMissingOne) {
    // Writing an empty table first makes the folders that the calls in the cases need; the file
    // itself goes at the start of the first round.
    WriteAsset(kLevels, "");
    const std::string table = TextAssets::Root() + "/" + kLevels;
    const struct {
        const char* name;
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(table); }, "is a folder, not a table file"},
        {"a pipe", [&] { ::mkfifo(table.c_str(), 0600); }, "is no regular file"},
        {"a loop of links", [&] { fs::create_symlink("Levels.xml", table); }, "Too many levels of symbolic links"},
        {"a huge file", [&] { std::ofstream{table}.close(); fs::resize_file(table, SafeFile::kLargestFile + 1); },
         "is larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // mkfifo and the link call fail on a name that is taken. remove_all clears a file, folder,
        // pipe or link alike, and removes the link itself, not what it points to.
        fs::remove_all(table);
        c.make();
        try {
            // Opening a pipe for reading normally waits for a writer, so a loader that opened it
            // first and asked for its type later would hang here rather than fail.
            LevelConfig::Instance().Load();
            ADD_FAILURE() << "loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Message().find("missing asset"), std::string::npos) << e.what();
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
        }
    }
    fs::remove_all(table);
}

TEST_F(LevelConfigTest, LevelsBeforeTheFaultStay) {
    WriteAsset(kLevels, kDecl + "<Levels>\n" + OneLevel(kGoodNpc, 1) + OneLevel(kGoodNpc + kGoodNpc, 2) + "</Levels>");
    LevelConfig& table = LevelConfig::Instance();
    EXPECT_THROW(table.Load(), ConfigError);
    EXPECT_NE(table.getLevel(1), nullptr);
    EXPECT_EQ(table.getLevel(2), nullptr);
    // The count already includes the level that failed, so after a ConfigError it can be higher
    // than the number of levels that can be looked up: 2 here, with level 1 alone stored.
    EXPECT_EQ(table.levels_num, 2);
}

// UTF-8 text as an editor saves it in another encoding; the test texts hold
// ASCII and "é" only.
std::string Latin1(const std::string& utf8) {
    std::string out;
    // é is two bytes in UTF-8 and the single byte E9 in Latin-1. The comma expression steps over
    // the second byte before giving E9.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        out += utf8.compare(i, 2, "é") == 0 ? (++i, '\xE9') : utf8[i];
    return out;
}

// Latin-1 values equal the first 256 Unicode code points, so each byte becomes one unit with a
// zero high byte: 'A' is 41 00 in little endian and 00 41 in big endian. The pairs are built from
// single characters, since a C string would end at the zero.
std::string Utf16(const std::string& utf8, bool bigEndian, bool mark) {
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char ch : Latin1(utf8)) {
        const char unit[2] = {ch, '\0'};
        out += bigEndian ? std::string{unit[1], unit[0]} : std::string{unit[0], unit[1]};
    }
    return out;
}

TEST_F(LevelConfigTest, LinesAreTheEditorsInEveryEncoding) {
    std::string text = "<Levels>\n" + OneLevel(kGoodNpc, 1) + OneLevel("<Npc NpcId=\"x\"/>", 2) + "</Levels>";
    const std::string longName = "Name=\"" + std::string(200, 'a') + "éééééééééééééééééééééééééééééééééééééééé\"";
    // The search goes on from the spot just replaced; it ends because the long name has a second a
    // where the short one has its closing quote.
    for (auto at = text.find("Name=\"a\""); at != std::string::npos; at = text.find("Name=\"a\"", at))
        text.replace(at, 8, longName);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8", kDecl + text},
        {"Latin-1", Latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + text)},
        {"UTF-16 LE", Utf16("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n" + text, false, true)},
        {"UTF-16 BE without mark", Utf16("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n" + text, true, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSharedData();
        WriteAsset(kLevels, c.bytes);
        try {
            LevelConfig::Instance().Load();
            ADD_FAILURE() << "loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Line(), 10) << e.what();
            EXPECT_NE(e.Message().find("\"NpcId\": \"x\""), std::string::npos) << e.what();
        }
        // substr drops the six characters before the name and the closing quote after it. Level 1
        // was stored before the fault, and its name must come out as the same UTF-8 from each
        // encoding.
        EXPECT_EQ(LevelConfig::Instance().getLevel(1)->level_name, longName.substr(6, longName.size() - 7));
    }
}

TEST_F(LevelConfigTest, ByteOrderMarkAndCarriageReturnsKeepLines) {
    std::string text = std::string("\xEF\xBB\xBF") + kDecl;
    text += "<Levels>\n" + OneLevel("<Npc NpcId=\"x\"/>") + "</Levels>";
    std::string crlf;
    for (const char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    WriteAsset(kLevels, crlf);
    try {
        LevelConfig::Instance().Load();
        ADD_FAILURE() << "loaded";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Line(), 5) << e.what();
    }
}

}  // namespace
}  // namespace tw::test
