/*
 * Checks the text catalogues: the parsing of "key = text" lines, the fallback from Chinese to
 * English to the key itself, and the data check that compares the two files. Texts holds both
 * catalogues and the shown language as shared state, so TearDown loads them anew and returns to
 * English after each test. The faults come from a run of the whole DataChecker, narrowed to the
 * catalogue files.
 */
#include <string>

#include "data/ConfigError.h"
#include "data/DataChecker.h"
#include "data/TextCatalogue.h"
#include "data/Texts.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

class TextsTest : public DataTest {
protected:
    // Without this, a catalogue put in by Texts::Set or a language chosen by Texts::Use would
    // carry over into the next test.
    void TearDown() override {
        Texts::Load();
        Texts::Use(Texts::kEnglish);
        DataTest::TearDown();
    }

    // Keeps the order in which the check reported the faults, because the tests pick them out by
    // index.
    static std::vector<DataFault> CatalogueFaults() {
        std::vector<DataFault> found;
        for (const DataFault& fault : DataChecker::Check())
            if (fault.file.find("Texts/") != std::string::npos) found.push_back(fault);
        return found;
    }
};

TEST_F(TextsTest, ACatalogueReadsKeysTextsCommentsAndEscapes) {
    const TextCatalogue catalogue = TextCatalogue::Parse(
        "\xEF\xBB\xBF# a comment\n\nmenu.play = PLAY  \r\nhelp.two=first\\nsecond\nhud.wait = {0}:{1} \\\\ \nad.none =\n",
        "Texts/English.txt");
    // The byte-order mark, the spaces around the text and the carriage return are not part of key
    // or text.
    EXPECT_EQ(*catalogue.Find("menu.play"), "PLAY");
    EXPECT_EQ(*catalogue.Find("help.two"), "first\nsecond");
    // The literal above holds two backslashes and a space here: the space is trimmed and the pair
    // reads as one backslash.
    EXPECT_EQ(*catalogue.Find("hud.wait"), "{0}:{1} \\");
    EXPECT_EQ(*catalogue.Find("ad.none"), "");
    EXPECT_EQ(catalogue.LineOf("help.two"), 4);
    EXPECT_EQ(catalogue.Find("menu.exit"), nullptr);
    // The result is the highest number used and not a count: {0} and {1} give 1, and a text
    // without placeholders gives -1.
    EXPECT_EQ(TextCatalogue::HighestPlaceholder(*catalogue.Find("hud.wait")), 1);
    EXPECT_EQ(TextCatalogue::HighestPlaceholder("PLAY"), -1);
}

TEST_F(TextsTest, ABadLineIsRefusedWithItsFileLineAndFault) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // A repeated key is reported on its second line, here 3, and the message names the first. In
    // the last case the text holds a backslash and a t, not a tab character.
    const Case cases[] = {
        {"menu.play = PLAY\nmenu.exit EXIT\n", 2, "expected key = text"},
        {"# fine\nMenu.Play = PLAY\n", 2, "bad key \"Menu.Play\""},
        {" = PLAY\n", 1, "bad key \"\""},
        {"menu.play = PLAY\n\nmenu.play = GO\n", 3, "key menu.play is already given on line 1"},
        {"help.tab = a\\tb\n", 1, "unknown escape \\t"},
    };
    for (const Case& c : cases) {
        try {
            TextCatalogue::Parse(c.text, "Texts/Chinese.txt");
            ADD_FAILURE() << c.text << " was read";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.File(), "Texts/Chinese.txt");
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
}

TEST_F(TextsTest, AKeyTheChineseCatalogueLacksShowsTheEnglishTextAndAnUnknownKeyShowsItself) {
    // The English catalogue comes first. menu.exit is in that one alone, and menu.nothing is in
    // neither.
    Texts::Set(TextCatalogue::Parse("menu.play = PLAY\nhud.next_wave_in = NEXT WAVE IN {0}\nmenu.exit = EXIT\n", "en"),
               TextCatalogue::Parse("menu.play = 开始\nhud.next_wave_in = 下一波：{0} 秒\n", "cn"));
    Texts::Use("Chinese");
    EXPECT_EQ(Texts::Shown(), Texts::kChinese);
    EXPECT_EQ(Texts::Get("menu.play"), "开始");
    EXPECT_EQ(Texts::Get("menu.exit"), "EXIT");
    EXPECT_EQ(Texts::Format("hud.next_wave_in", {"20"}), "下一波：20 秒");
    EXPECT_EQ(Texts::Get("menu.nothing"), "menu.nothing");
    // Any other language shows English.
    Texts::Use("German");
    EXPECT_EQ(Texts::Shown(), Texts::kEnglish);
    EXPECT_EQ(Texts::Format("hud.next_wave_in", {"7"}), "NEXT WAVE IN 7");
    // A placeholder with no figure to fill it stays in the text as written.
    EXPECT_EQ(Texts::Format("hud.next_wave_in", std::vector<std::string>{}), "NEXT WAVE IN {0}");
    // Without a font that draws it, Chinese is not offered.
    Texts::SetChineseDrawable(false);
    EXPECT_EQ(Texts::ShownFor("Chinese"), Texts::kEnglish);
    Texts::SetChineseDrawable(true);
    EXPECT_EQ(Texts::ShownFor("Chinese"), Texts::kChinese);
}

TEST_F(TextsTest, TheShippedCataloguesHoldTheSameKeys) {
    for (const DataFault& fault : CatalogueFaults()) ADD_FAILURE() << fault.ToString();
}

TEST_F(TextsTest, TheCheckNamesAMissingKeyAStrayKeyAndAWrongFigure) {
    WriteAsset("Texts/English.txt", "menu.play = PLAY\nmenu.exit = EXIT\nhud.next_wave_in = NEXT WAVE IN {0}\n");
    WriteAsset("Texts/Chinese.txt", "menu.play = 开始\nmenu.extra = 多余\nhud.next_wave_in = 下一波\n");
    const std::vector<DataFault> faults = CatalogueFaults();
    // An assertion, because the indexed reads below would run past the end of a shorter list.
    ASSERT_EQ(faults.size(), 3u);
    // A missing key has no line in the Chinese file, so the message points to its line in the
    // English one.
    EXPECT_NE(faults[0].message.find("lacks the key menu.exit (Texts/English.txt line 2)"), std::string::npos) << faults[0].message;
    EXPECT_EQ(faults[1].line, 2);
    EXPECT_NE(faults[1].message.find("menu.extra is not in Texts/English.txt"), std::string::npos) << faults[1].message;
    EXPECT_EQ(faults[2].line, 3);
    EXPECT_NE(faults[2].message.find("hud.next_wave_in must fill in the figures {0} to {0}"), std::string::npos)
        << faults[2].message;
    EXPECT_TRUE(DataChecker::Refuses(faults));
}

TEST_F(TextsTest, TheCheckNamesAMissingOrUnreadableCatalogue) {
    // Only the English file is written, and its line lacks the equals sign. Two faults in all
    // means that no key is compared when a catalogue could not be read.
    WriteAsset("Texts/English.txt", "menu.play PLAY\n");
    const std::vector<DataFault> faults = CatalogueFaults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].line, 1);
    EXPECT_NE(faults[0].ToString().find("Texts/English.txt:1: expected key = text"), std::string::npos) << faults[0].ToString();
    EXPECT_NE(faults[1].ToString().find("Texts/Chinese.txt: missing"), std::string::npos) << faults[1].ToString();
}

}  // namespace
}  // namespace tw::test
