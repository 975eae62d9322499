/*
 * Checks preferences, text assets, the claim on the data folder and whole-file writes against real
 * files in temporary folders. Preferences, DataFolder, TextAssets and Log keep one state for the
 * process, so tests point them at their own folders and sinks, and take the sinks off again before
 * the log is read. Preference values set in memory reach the file through Flush or FlushWhenDue,
 * and Reload drops them so that the next read goes to disk. Forked children stand in for games
 * that have ended or are killed in the middle of a write.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SafeFile.h"
#include "platform/storage/TextAssets.h"
#include "tests/support/TempFolder.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Writes straight to the path, not through SafeFile, so tests can lay down damaged files. The
// stream is a temporary, closed at the end of the statement, so the text can be read back as soon
// as this returns.
void WriteText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

class PreferencesTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    void SetUp() override {
        DataFolder::SetPath(folder.path());
        Preferences::Reload();
    }
    void TearDown() override { Preferences::Reload(); }
};

TEST_F(PreferencesTest, AbsentKeysGiveTheirDefaults) {
    EXPECT_EQ(Preferences::GetInt("preDay", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("SoundOn", 1), 1);
    EXPECT_EQ(Preferences::GetString("DoubleClick", "0.3"), "0.3");
    EXPECT_FALSE(Preferences::Contains("preDay"));
}

TEST_F(PreferencesTest, ValuesSurviveARestartOnlyOnceFlushed) {
    Preferences::SetInt("armorLevel1", 4);
    Preferences::SetFloat("MusicOn", 0.5f);
    // The markup characters and the quote would break the XML if written unescaped, and the
    // non-ASCII text has to come back unchanged as well.
    Preferences::SetString("currentLang", "English <&\"> 中文");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("armorLevel1", 0), 0);  // never written

    Preferences::SetInt("armorLevel1", 4);
    Preferences::SetFloat("MusicOn", 0.5f);
    Preferences::SetString("currentLang", "English <&\"> 中文");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("armorLevel1", 0), 4);
    EXPECT_EQ(Preferences::GetFloat("MusicOn", 1), 0.5f);
    EXPECT_EQ(Preferences::GetString("currentLang"), "English <&\"> 中文");
    // A value read with another type than it was stored with yields the default.
    EXPECT_EQ(Preferences::GetFloat("armorLevel1", -2), -2);
}

int SetAsideCount(const std::string& folder) {
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("preferences.xml.damaged-") == 0) ++asides;
    return asides;
}

TEST_F(PreferencesTest, AnUnusableFileIsKeptAsideLoggedAndDefaultsApply) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"damaged", [](const std::string& p) { WriteText(p, "<preferences><int key="); }, "XML error"},
        {"other root", [](const std::string& p) { WriteText(p, "<settings/>"); }, "its root is <settings>"},
        {"a folder", [](const std::string& p) { fs::create_directories(p); }, "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
        // The file is read at the first get, not here: the sink and the bad file are put in place
        // after the Reload, and GetInt still meets both.
        Preferences::Reload();
        std::vector<std::string> log;
        Log::SetSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
        c.make(Preferences::FilePath());
        EXPECT_EQ(Preferences::GetInt("dayLogIndex", 2), 2);
        Log::SetSink({});
        EXPECT_EQ(SetAsideCount(folder.path()), 1);
        EXPECT_FALSE(fs::exists(Preferences::FilePath()));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("preferences.xml.damaged-"), std::string::npos) << log[0];
        // "<settings/>" is well-formed, so a message that quoted the XML parser's own status could
        // end up saying "No error".
        EXPECT_EQ(log[0].find("No error"), std::string::npos) << log[0];
    }
}

TEST_F(PreferencesTest, AValueThatDoesNotParseReadsAsItsKeysDefault) {
    // One fault each: a word, 1e39 beyond the float maximum of about 3.4e38, trailing text after
    // 7, and a hex number. The intact showQuality beside them still reads as 3, so one bad value
    // does not spoil the file.
    WriteText(Preferences::FilePath(),
              "<preferences><float key=\"SoundOn\" value=\"loud\"/><float key=\"MusicOn\" value=\"1e39\"/>"
              "<int key=\"preDay\" value=\"7x\"/><int key=\"dayLogIndex\" value=\"0x10\"/>"
              "<int key=\"showQuality\" value=\"3\"/></preferences>");
    EXPECT_EQ(Preferences::GetFloat("SoundOn", 1), 1);
    EXPECT_EQ(Preferences::GetFloat("MusicOn", 1), 1);
    EXPECT_EQ(Preferences::GetInt("preDay", -1), -1);
    EXPECT_EQ(Preferences::GetInt("dayLogIndex", 2), 2);
    EXPECT_EQ(Preferences::GetInt("showQuality", 0), 3);
}

// A file that is there but cannot be opened (here a link to itself; a file
// without read permission is the same to the game, but not to a test run as
// root) may be whole: it is neither set aside nor written over.
TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsKeptAndNeverWrittenOver) {
    std::vector<std::string> log;
    Log::SetSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    // The link's target is its own name, so opening it fails with too many links while the entry
    // itself plainly exists.
    fs::create_symlink(fs::path(Preferences::FilePath()).filename(), Preferences::FilePath());
    EXPECT_EQ(Preferences::GetInt("dayLogIndex", 2), 2);
    Preferences::SetInt("dayLogIndex", 3);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(Preferences::FlushWhenDue());
    Log::SetSink({});
    EXPECT_TRUE(fs::is_symlink(Preferences::FilePath()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kept as they are"), std::string::npos) << log[0];
}

TEST_F(PreferencesTest, AFailingWriteIsLoggedOnceAndTriedAgainAtASlowerPace) {
    std::vector<std::string> log;
    Log::SetSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    const fs::path blocker = SafeFile::TemporaryPathFor(Preferences::FilePath());
    fs::create_directories(blocker);  // the temporary file cannot be made
    Preferences::SetInt("preDay", 7);
    // The time is passed in, so the test needs no sleep. A failure at 0 puts the next try at one
    // delay, and the failure there puts it at two delays; one second after the first retry is too
    // early.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Preferences::FlushWhenDue(start));
    EXPECT_FALSE(Preferences::FlushWhenDue(start + Preferences::kRetryDelay));
    fs::remove(blocker);
    // Not due yet: nothing is tried, though the write would work now.
    EXPECT_FALSE(Preferences::FlushWhenDue(start + Preferences::kRetryDelay + std::chrono::seconds(1)));
    EXPECT_TRUE(Preferences::FlushWhenDue(start + 2 * Preferences::kRetryDelay));
    Log::SetSink({});
    // Two failed tries give one line, and the write that works gives the second.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("preferences not saved"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("saved again"), std::string::npos) << log[1];
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("preDay", -1), 7);
}

TEST(TextAssetsTest, LooksUpPathsWithoutExtensionAndStaysInsideTheFolder) {
    test::TempFolder folder;
    WriteText(folder.File("Config/cn/Levels.xml"), "<levels/>");
    // Lies beside the Config folder that becomes the root, where "../secret" and the absolute path
    // would lead.
    WriteText(folder.File("secret.txt"), "outside");
    const std::string previous = TextAssets::Root();
    TextAssets::SetRoot(folder.File("Config"));
    EXPECT_EQ(TextAssets::Load("cn/Levels"), "<levels/>");
    EXPECT_FALSE(TextAssets::Load("cn/Levels.xml"));  // the extension is not part of the name
    EXPECT_FALSE(TextAssets::Load("cn/Missing"));
    EXPECT_FALSE(TextAssets::Load("../secret"));
    EXPECT_FALSE(TextAssets::Load(folder.File("secret")));
    TextAssets::SetRoot(previous);
}

// A process that has ended: its number names no running process until it is reused.
int GonePid() {
    // The wait matters: until its parent collects it, an ended child keeps its number and still
    // looks present to kill(pid, 0).
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(DataFolderTest, ClaimingRemovesOnlyTheTemporariesOfGamesThatAreGone) {
    test::TempFolder folder;
    // The number after .tmp- is that of the process that wrote the file; it decides whether the
    // file is left over or still in use.
    const std::string gone = folder.File("UserData.xml.tmp-" + std::to_string(GonePid()));
    const std::string running = folder.File("preferences.xml.tmp-1");  // init runs as long as the system does
    // "soon" is no process number, so this file is not taken for one of the game's temporaries.
    const std::string other = folder.File("notes.tmp-soon");
    for (const std::string& path : {gone, running, other}) WriteText(path, "<UserData");
    DataFolder::SetPath(folder.path());
    EXPECT_TRUE(DataFolder::Claim());
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    DataFolder::SetPath(folder.File("elsewhere"));
}

TEST(DataFolderTest, ALockThatCannotBeTakenWritesNothing) {
    test::TempFolder folder;
    fs::create_directories(folder.File(DataFolder::kLockName));  // no file can be opened there
    DataFolder::SetPath(folder.path());
    Preferences::Reload();
    EXPECT_FALSE(DataFolder::Claim());
    // Failing to take the lock counts the same as another game holding it, and preferences are
    // then not written.
    EXPECT_TRUE(DataFolder::HeldElsewhere());
    Preferences::SetInt("preDay", 3);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(fs::exists(Preferences::FilePath()));
    // Drops the unsaved preDay before the path moves, or a later flush could write it to the new
    // folder.
    Preferences::Reload();
    DataFolder::SetPath(folder.File("elsewhere"));
    EXPECT_FALSE(DataFolder::HeldElsewhere());
}

TEST(SafeFileTest, AWriteKilledAtAnyStepLeavesTheOldOrTheNewFileWhole) {
    const SafeFile::Step steps[] = {SafeFile::Step::TemporaryOpened, SafeFile::Step::TextWritten,
                                    SafeFile::Step::Flushed, SafeFile::Step::Renamed};
    for (const SafeFile::Step killAt : steps) {
        test::TempFolder folder;
        const std::string path = folder.File("UserData.xml");
        // Different letters and lengths make a cut or mixed file unlike both texts.
        const std::string oldText(5000, 'o'), newText(9000, 'n');
        ASSERT_TRUE(SafeFile::Write(path, oldText));
        const pid_t child = fork();
        if (child == 0) {
            // The callback runs in the child as steps are reported and ends it on the chosen one.
            // _exit runs no destructors, so the child neither finishes the write nor deletes the
            // folder the parent still checks.
            SafeFile::Write(path, newText, nullptr, [killAt](SafeFile::Step s) {
                if (s == killAt) _exit(9);
            });
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that got through the write without meeting the step leaves with 0, so 9 proves
        // it died where intended.
        ASSERT_EQ(WEXITSTATUS(status), 9);
        const auto text = SafeFile::Read(path);
        ASSERT_TRUE(text);
        EXPECT_TRUE(*text == oldText || *text == newText) << "killed at step " << static_cast<int>(killAt);
        // Before the rename either text may stand; once it is done only the new one may.
        if (killAt == SafeFile::Step::Renamed) {
            EXPECT_EQ(*text, newText);
        }
    }
}

TEST(SafeFileTest, FailedWriteKeepsTheOldFileAndSaysWhy) {
    test::TempFolder folder;
    const std::string path = folder.File("UserData.xml");
    ASSERT_TRUE(SafeFile::Write(path, "old"));
    fs::create_directory(SafeFile::TemporaryPathFor(path));  // the temporary cannot be created
    std::string error;
    EXPECT_FALSE(SafeFile::Write(path, "new", &error));
    EXPECT_NE(error.find("UserData.xml.tmp"), std::string::npos);
    EXPECT_EQ(SafeFile::Read(path), "old");
}

TEST(SafeFileTest, SetAsideKeepsTheDamagedBytesUnderANewName) {
    test::TempFolder folder;
    const std::string path = folder.File("UserData.xml");
    ASSERT_TRUE(SafeFile::Write(path, "garbage"));
    const std::string aside = SafeFile::SetAside(path);
    ASSERT_FALSE(aside.empty());
    // The file is moved, not copied: the old name becomes free and the bytes are found under the
    // returned one.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(SafeFile::Read(aside), "garbage");
}

}  // namespace
}  // namespace tw
