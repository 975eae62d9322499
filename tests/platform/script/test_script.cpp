/*
 * Checks scripts from their text to their effect on a world. ScriptReader turns text into commands
 * or into one ScriptError, and the runner tests pass those commands to a ScriptRunner, which
 * advances a World and answers with a result code, dump text and error text. Other tests load
 * script text, record input to a file, and compare and format dump values. Input, Application and
 * StateDump hold state for the whole process, so tests that change it reset it for the tests after
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/ScriptRecorder.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/StateDump.h"
#include "platform/storage/SafeFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WholeFile.h"

namespace tw {
namespace {

struct BadLine {
    const char* script;
    int line;
    const char* reason;
};

TEST(ScriptReaderTest, RefusesTheFirstUnreadableLineWithItsNumber) {
    const BadLine cases[] = {
        {"frames 3\nfly 2\n", 2, "unknown command"},
        {"# intro\n\nframes -1\n", 3, "frames takes"},
        {"wait soon\n", 1, "wait takes"},
        {"until state\n", 1, "KEY=VALUE"},
        {"until state=run 0\n", 1, "time limit"},
        {"expect gold=1 5\n", 1, "KEY=VALUE"},
        {"touch 1 press 3 4\n", 1, "down|move|up"},
        {"key home\n", 1, "key back"},
        {"stick 1 0\n", 1, "DX DY SECONDS"},
        {"dump now\n", 1, "takes nothing"},
        {"frames 1\r\nframes 2x\r\n", 2, "frames takes"},
        {"expect hp!50\n", 1, "KEY=VALUE"},
        {"until <3\n", 1, "KEY=VALUE"},
        // Spans whose frame count would not fit an int at the shortest frame time.
        {"wait 1e30\n", 1, "wait takes seconds S from 0 to 86400"},
        {"until state=run 1e30\n", 1, "at most 86400"},
        {"stick 1 0 86401\n", 1, "DX DY SECONDS"},
    };
    for (const BadLine& c : cases) {
        std::optional<ScriptError> error;
        const auto commands = ScriptReader::Read(c.script, error);
        ASSERT_TRUE(error) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
        EXPECT_NE(error->message.find(c.reason), std::string::npos) << error->message;
        // A readable line before the bad one is dropped as well: "frames 3" in the first case
        // leaves no command, so a caller gets no half script.
        EXPECT_TRUE(commands.empty());
    }
}

TEST(ScriptReaderTest, ReadsEveryCommandAndSkipsComments) {
    std::optional<ScriptError> error;
    const auto commands = ScriptReader::Read(
        "frames 2 # two\nwait 0.5\nuntil state=run 4\ntap 10 20\ntouch 1 move 3 4\nclick StartGame\nkey back\n"
        "stick 0 1 2\nshot a.png\ndump\nexpect gold=5\nquit\n",
        error);
    ASSERT_FALSE(error);
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].count, 2);
    EXPECT_EQ(commands[2].key, "state");
    EXPECT_EQ(commands[2].value, "run");
    EXPECT_EQ(commands[2].seconds, 4);
    EXPECT_EQ(commands[4].touch, TouchAction::Move);
    EXPECT_EQ(commands[5].key, "StartGame");
    EXPECT_EQ(commands[10].line, 11);
}

TEST(ScriptReaderTest, ReadsEveryComparison) {
    struct Case {
        const char* line;
        const char* key;
        DumpComparison how;
        const char* value;
    };
    // Two-character operators must be taken whole: reading "hp<=50" as "<" would leave "=50" as
    // the value. A minus sign belongs to the value, and = accepts an empty one.
    const Case cases[] = {
        {"expect hp=50", "hp", DumpComparison::Equal, "50"},
        {"expect hp!=50", "hp", DumpComparison::NotEqual, "50"},
        {"expect hp<50", "hp", DumpComparison::Less, "50"},
        {"expect hp<=50", "hp", DumpComparison::LessOrEqual, "50"},
        {"until hp>50 3", "hp", DumpComparison::Greater, "50"},
        {"until hp>=-2.5", "hp", DumpComparison::GreaterOrEqual, "-2.5"},
        {"expect result=", "result", DumpComparison::Equal, ""},
    };
    for (const Case& c : cases) {
        std::optional<ScriptError> error;
        const auto commands = ScriptReader::Read(c.line, error);
        ASSERT_FALSE(error) << c.line;
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].key, c.key) << c.line;
        EXPECT_EQ(commands[0].compare, c.how) << c.line;
        EXPECT_EQ(commands[0].value, c.value) << c.line;
    }
}

TEST(StateDumpTest, ComparisonsOrderNumbersOnly) {
    struct Case {
        const char* actual;
        DumpComparison how;
        const char* expected;
        bool holds;
    };
    // Values that both read as numbers compare as numbers, so "4" is at most "4.0" and "1" does
    // not differ from "1.0". Text can only be equal or different: "win" > "lose" is false although
    // w sorts after l, and "null" < "1" is false too.
    const Case cases[] = {
        {"3", DumpComparison::Less, "4", true},        {"4", DumpComparison::Less, "4", false},
        {"4", DumpComparison::LessOrEqual, "4.0", true}, {"5", DumpComparison::Greater, "4", true},
        {"4", DumpComparison::GreaterOrEqual, "4", true}, {"3.9", DumpComparison::GreaterOrEqual, "4", false},
        {"1", DumpComparison::NotEqual, "1.0", false},  {"win", DumpComparison::NotEqual, "lose", true},
        {"win", DumpComparison::Greater, "lose", false}, {"null", DumpComparison::Less, "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DumpValueMatches(c.actual, c.how, c.expected), c.holds)
            << c.actual << " " << ComparisonText(c.how) << " " << c.expected;
}

TEST(ScriptReaderTest, AByteOrderMarkIsNotPartOfTheFirstCommand) {
    std::optional<ScriptError> error;
    // The literal is split because f is a hex digit: joined to "frames", the escape \xBF would run
    // on into \xBFf.
    const auto commands = ScriptReader::Read("\xEF\xBB\xBF" "frames 2\nwait 86400\n", error);
    ASSERT_FALSE(error) << error->message;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].count, 2);
    // One day, the longest span accepted, is about 86400000 of the shortest frames, which still
    // fits a 32-bit int. The tolerance absorbs rounding in the frame time.
    EXPECT_NEAR(ScriptRunner::FramesFor(commands[1].seconds, ScriptRunner::kShortestFrameTime), 86400000, 10);
}

TEST(ScriptReaderTest, LoadsOnlyFilesThatCanBeReadAsText) {
    const test::TempFolder folder;
    const std::string pipe = folder.File("script-pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody writes it: reading must not wait
    const std::string large = folder.File("script-large");
    test::WriteWhole(large, "");
    std::filesystem::resize_file(large, ScriptReader::kLargestScript + 1);
    // /dev/zero has no end and the pipe has no writer, so a loader that began to read either could
    // hang; both must be refused by their kind first.
    const std::pair<std::string, std::string> cases[] = {
        {folder.path(), "cannot read the script: " + folder.path() + " is a folder, not a file"},
        {"/dev/zero", "/dev/zero is no regular file"},
        {pipe, " is no regular file"},
        {large, "the script is larger than 1024 KiB"},
        {folder.File("no-such-script.tw"), "cannot open"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptReader::LoadText(path, error)) << path;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// "-" reads standard input itself: a socket (or another user's pipe) cannot be opened again by name.
TEST(ScriptReaderTest, ReadsStandardInputThatCannotBeOpenedByName) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const std::string script = "frames 2\ndump\n";
    // The script is short enough for the socket's buffer, so the write completes with no reader
    // yet. Closing this end then gives the reader its end of input.
    ASSERT_EQ(::write(ends[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(ends[1]);
    // Keeps the real standard input to be put back after the load. That happens before the
    // assertions, because a failing ASSERT leaves the test at once and later tests would inherit
    // the socket.
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    std::string error;
    const std::optional<std::string> text = ScriptReader::LoadText("-", error);
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, script);
}

TEST(ScriptRecorderTest, ARecordingTheDiskCannotTakeIsReported) {
    // Linux lets /dev/full be opened but fails writes to it with "no space left". The back key
    // gives the recorder something to write.
    ScriptRecorder recorder("/dev/full", "--seed 1");
    Input::FeedBackKey();
    recorder.BeforeFrame();
    std::string error;
    EXPECT_FALSE(recorder.Finish(&error));
    EXPECT_NE(error.find("could not be written whole"), std::string::npos) << error;
    Input::Reset();
}

// A recording is written beside its file and takes its place only once whole.
TEST(ScriptRecorderTest, AnEarlierRecordingStaysUntilTheNewOneIsWhole) {
    const test::TempFolder folder;
    const std::string path = folder.File("recording.tw");
    test::WriteWhole(path, std::string(ScriptRecorder::kFirstWords) + "--seed 1\nframes 5\n");
    const auto text = [&path] { return test::ReadWhole(path); };
    const std::string earlier = text();
    {
        ScriptRecorder recorder(path, "--seed 2");
        Input::FeedBackKey();
        recorder.BeforeFrame();
        EXPECT_EQ(text(), earlier);
        EXPECT_TRUE(recorder.Finish());
    }
    EXPECT_NE(text().find("input back"), std::string::npos) << text();
    EXPECT_FALSE(std::filesystem::exists(SafeFile::TemporaryPathFor(path)));
    Input::Reset();
}

TEST(StateDumpTest, ValuesCompareAsScriptsWriteThem) {
    EXPECT_TRUE(DumpValueMatches("1", "1.0"));
    EXPECT_FALSE(DumpValueMatches("0.5", "0.50001"));
    EXPECT_TRUE(DumpValueMatches("GameMenu", "GameMenu"));
    // A parser that stopped after the leading digits would see 1 on both sides and call these
    // equal.
    EXPECT_FALSE(DumpValueMatches("1-3", "1-2"));
    EXPECT_EQ(StateDump::Quote("a\"b\\c\n"), "\"a\\\"b\\\\c\\u000a\"");
}

TEST(StateDumpTest, NumbersKeepEveryDigitTheyHave) {
    EXPECT_EQ(StateDump::Number(2147483647), "2147483647");
    EXPECT_EQ(StateDump::Number(std::int64_t{1} << 40), "1099511627776");
    EXPECT_EQ(StateDump::Number(-3), "-3");
    EXPECT_EQ(StateDump::Number(0.1), "0.1");
    // Widened to double first, 0.1f would print as 0.10000000149011612; floats are formatted at
    // their own precision.
    EXPECT_EQ(StateDump::Number(0.1f), "0.1");
    EXPECT_EQ(StateDump::Number(1.f / 3.f), "0.33333334");
    EXPECT_EQ(StateDump::Number(0.123456789), "0.123456789");
    EXPECT_EQ(StateDump::Number(1200.0), "1200");
    EXPECT_EQ(StateDump::Number(std::nan("")), "null");
}

// Gives the runner an empty world and two dump values: the live frame count and a state that stays
// "GameMenu", so a wait for state=run cannot succeed.
class RunnerTest : public ::testing::Test {
protected:
    World world;
    std::ostringstream out, err;
    void SetUp() override {
        Application::Reset();
        StateDump::Clear();
        // The callback holds this fixture's address, so TearDown has to clear the dump before the
        // world is destroyed.
        StateDump::Add("frame", [this] { return StateDump::Number(world.clock().frameCount); });
        StateDump::Add("state", [] { return StateDump::Quote("GameMenu"); });
    }
    void TearDown() override {
        StateDump::Clear();
        Application::Reset();
    }
    // Parses and runs a script at 0.1 s a frame with default hooks. Each call makes a new runner,
    // but the world and both streams carry over between calls in one test.
    int Run(const char* script) {
        std::optional<ScriptError> error;
        const auto commands = ScriptReader::Read(script, error);
        EXPECT_FALSE(error);
        ScriptRunner runner(world, 0.1f, HeadlessHooks{}, out, err);
        return runner.Run(commands);
    }
};

TEST_F(RunnerTest, FramesWaitsAndUntilAdvanceTheWorld) {
    // 3 frames, then 0.5 s at 0.1 s each makes 5 more, and until runs the last 4 to reach 12.
    // expect and dump advance nothing.
    EXPECT_EQ(Run("frames 3\nwait 0.5\nuntil frame=12\nexpect state=GameMenu\ndump\n"), 0);
    EXPECT_EQ(world.clock().frameCount, 12);
    EXPECT_EQ(out.str(), "{\"frame\":12,\"state\":\"GameMenu\"}\n");
}

TEST_F(RunnerTest, FailuresStopWithTheLineAndTheDump) {
    EXPECT_EQ(Run("frames 1\nexpect state=run\nframes 50\n"), 1);
    EXPECT_EQ(world.clock().frameCount, 1);
    EXPECT_NE(err.str().find("line 2: expect state=run"), std::string::npos);
    EXPECT_NE(err.str().find("\"state\":\"GameMenu\""), std::string::npos);
}

TEST_F(RunnerTest, UntilGivesUpAfterItsTimeLimit) {
    EXPECT_EQ(Run("until state=run 1\n"), 1);
    // The limit counts world time: 1 s at 0.1 s a frame is 10 frames.
    EXPECT_EQ(world.clock().frameCount, 10);
    EXPECT_NE(err.str().find("within 1 s"), std::string::npos);
}

TEST_F(RunnerTest, MissingWidgetsStickAndPicturesFailClearly) {
    EXPECT_EQ(Run("click StartGame\n"), 1);
    EXPECT_NE(err.str().find("no visible, active widget named \"StartGame\""), std::string::npos);
    EXPECT_EQ(Run("stick 1 0 1\n"), 1);
    EXPECT_EQ(Run("shot x.png\n"), 1);
}

TEST_F(RunnerTest, QuitRunsTheExitPathAndEndsTheScript) {
    int exits = 0;
    Application::AddQuitHandler([&] { ++exits; });
    // quit is a success: the quit handler runs once, and the result is 0 though 100 frames were
    // left.
    EXPECT_EQ(Run("frames 2\nquit\nframes 100\n"), 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(world.clock().frameCount, 2);
}

}  // namespace
}  // namespace tw
