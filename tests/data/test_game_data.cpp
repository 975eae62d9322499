/*
 * Takes the save file through its life: created on the first run, read back, replaced by a later
 * save, and met empty, cut short, absent or blocked. CreateUserData() writes a starting record
 * when there is no file, ReadUserData() fills the shared UserData from it, and WriteUserData()
 * puts the shared record on disk. Several tests set a gold number in that record first, to see
 * that a failed read leaves it alone. The tables are loaded before a starting record is made, as
 * its props match the shop list.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "data/SaveFileError.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

using GameDataTest = DataTest;

// Finds what a refused save was moved to: entries beside it whose name is the save's plus
// ".damaged-" and some ending. The folder has to exist, since directory_iterator throws on a
// missing one, and the order of the result is not fixed.
std::vector<fs::path> SetAsideCopies(const fs::path& save) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(save.parent_path()))
        if (entry.path().filename().string().starts_with(save.filename().string() + ".damaged-")) found.push_back(entry.path());
    return found;
}

TEST_F(GameDataTest, FirstRunWritesTheStartingRecord) {
    LoadShippedTables();
    UserData::Instance().setSoundVolume(1);
    UserData::Instance().setMusicVolume(0);  // the switches were read from the preferences first
    GameData::Instance().CreateUserData();
    GameData::Instance().ReadUserData();

    const std::string text = ReadWhole(SavePath());
    // rfind with start 0 can match at the very beginning alone, so this is a prefix test: byte
    // order mark, declaration and root follow each other with no line break.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><UserData ", 0), 0u);
    const UserData& user = UserData::Instance();
    EXPECT_EQ(user.player_gold_num, 0);
    EXPECT_EQ(user.max_passed_level_id, 0);
    EXPECT_EQ(user.max_passed_sub_level_id, 0);
    EXPECT_EQ(user.player_attribute.minReachedLevel(), 0);
    EXPECT_FALSE(user.player_attribute.isAllReachMaxLevel(1));
    EXPECT_FLOAT_EQ(user.user_setting.sound_volume, 1.f);
    EXPECT_FLOAT_EQ(user.user_setting.music_volume, 0.f);
    const auto& shop = MoneyPropConfig::Instance().money_prop_list;
    ASSERT_EQ(user.user_props_list.size(), shop.size());
    for (const auto& [itemId, entry] : shop) {
        const UserProp* held = UserData::Instance().GetUserProp(entry.prop_id);
        ASSERT_NE(held, nullptr) << entry.name;
        EXPECT_EQ(held->num, 2);
        EXPECT_FLOAT_EQ(held->ratio, entry.ratio);
    }
}

TEST_F(GameDataTest, SecondRunKeepsTheSaveAndAddsNoProps) {
    LoadShippedTables();
    GameData::Instance().CreateUserData();
    const std::string firstText = ReadWhole(SavePath());

    UserData::ResetInstance();  // the next run starts from a new record
    GameData::Instance().CreateUserData();
    GameData::Instance().ReadUserData();
    EXPECT_EQ(ReadWhole(SavePath()), firstText);
    // Two, not four: the starting props are handed out together with a new file, and not again
    // when the file is already there.
    EXPECT_EQ(UserData::Instance().GetUserProp(MoneyPropConfig::FirePower)->num, 2);
}

TEST_F(GameDataTest, UnreadableSaveIsSetAsideAndTheGameRunsOnDefaults) {
    LoadShippedTables();
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"damaged", "\xEF\xBB\xBF<?xml version=\"1.0\"?><UserData><player_gold_num>5"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The case before left its own copy, which would break the count of exactly one below.
        for (const fs::path& old : SetAsideCopies(SavePath())) fs::remove(old);
        WriteWhole(SavePath(), text);
        UserData::ResetInstance();
        UserData::Instance().player_gold_num = 42;  // stands for the record of this run

        GameData::Instance().CreateUserData();  // the file exists, so it is not re-created
        EXPECT_EQ(UserData::Instance().user_props_list.size(), 0u);
        EXPECT_THROW(GameData::Instance().ReadUserData(), SaveFileError);
        // The damaged text holds a gold number of 5 before it breaks off. The 42 shows that a read
        // which fails part-way leaves the shared record as it was.
        EXPECT_EQ(UserData::Instance().player_gold_num, 42);

        const auto aside = SetAsideCopies(SavePath());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadWhole(aside[0]), text) << "the damaged file is kept as it was";
        EXPECT_FALSE(fs::exists(SavePath()));
        ASSERT_FALSE(LogLines().empty());
        EXPECT_NE(LogLines().back().find(aside[0].string()), std::string::npos) << LogLines().back();

        EXPECT_TRUE(GameData::Instance().WriteUserData());
        EXPECT_EQ(ReadWhole(aside[0]), text) << "the next save does not touch it";
    }
}

TEST_F(GameDataTest, AFolderInPlaceOfTheSaveIsReportedAsOne) {
    fs::create_directories(SavePath());
    try {
        GameData::Instance().ReadUserData();
        FAIL() << "a folder is no save file";
    } catch (const SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos) << e.what();
        EXPECT_TRUE(e.KeptAside());
    }
    ASSERT_FALSE(LogLines().empty());
    EXPECT_EQ(LogLines().back().find("XML"), std::string::npos) << LogLines().back();
}

// A save that is there but cannot be opened (here a link to itself; a file
// without read permission is the same to the game, but not to a test run as
// root) may be whole: it is not damaged, so it stays where it is.
TEST_F(GameDataTest, ASaveThatCannotBeOpenedStaysWhereItIs) {
    fs::create_directories(SavePath().parent_path());
    // The link's target is its own file name, so opening it runs in a circle and fails, for root
    // as well.
    fs::create_symlink(SavePath().filename(), SavePath());
    UserData::Instance().player_gold_num = 42;
    GameData::Instance().CreateUserData();
    EXPECT_THROW(GameData::Instance().ReadUserData(), SaveFileError);
    EXPECT_EQ(UserData::Instance().player_gold_num, 42);
    EXPECT_TRUE(SetAsideCopies(SavePath()).empty());
    // is_symlink looks at the link itself, while exists() would follow the circle and could not
    // show that the link is still in place.
    EXPECT_TRUE(fs::is_symlink(SavePath())) << "neither moved aside nor written over";
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("kept as it is"), std::string::npos) << LogLines().back();
}

TEST_F(GameDataTest, MissingSaveFailsTheReadWithoutSettingAside) {
    EXPECT_THROW(GameData::Instance().ReadUserData(), SaveFileError);
    EXPECT_TRUE(SetAsideCopies(SavePath()).empty());
}

TEST_F(GameDataTest, CreateFailsLoudlyWhenTheFileCannotBeWritten) {
    LoadShippedTables();
    // A save is written to a temporary file first, and a folder standing at that path cannot be
    // opened for writing. Unlike a missing permission, this holds for root too.
    fs::create_directories(SafeFile::TemporaryPathFor(SavePath()));  // blocks the temporary file
    EXPECT_THROW(GameData::Instance().CreateUserData(), SaveFileError);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(UserData::Instance().user_props_list.size(), 4u) << "the game goes on with the starting props in memory";
}

TEST_F(GameDataTest, FailedWriteKeepsTheOldSave) {
    UserData::Instance().player_gold_num = 10;
    ASSERT_TRUE(GameData::Instance().WriteUserData());
    const std::string old = ReadWhole(SavePath());
    UserData::Instance().player_gold_num = 20;
    fs::create_directories(SafeFile::TemporaryPathFor(SavePath()));
    // WriteUserData() reports a failed save by returning false, where CreateUserData() throws. The
    // old bytes, with gold 10, must still be there because the failure comes before the temporary
    // file takes the save's name.
    EXPECT_FALSE(GameData::Instance().WriteUserData());
    EXPECT_EQ(ReadWhole(SavePath()), old);
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("could not be saved"), std::string::npos);
}

// The writer is killed after each step of a save; the file left behind must
// be the old save or the new one, whole.
TEST_F(GameDataTest, InterruptedSaveLeavesTheOldOrTheNewFile) {
    // The second number is the gold the file must hold. Until the rename the save's name still
    // belongs to the old file with 100; from the rename on it belongs to the new one with 200.
    const std::pair<SafeFile::Step, int> cases[] = {
        {SafeFile::Step::TemporaryOpened, 100},
        {SafeFile::Step::TextWritten, 100},
        {SafeFile::Step::Flushed, 100},
        {SafeFile::Step::Renamed, 200},
    };
    for (const auto& [killAt, goldAfter] : cases) {
        SCOPED_TRACE(static_cast<int>(killAt));
        UserData::Instance().player_gold_num = 100;
        // Written anew in each round, since the round before may have left 200 in the save or a
        // half-done temporary file, which must not hinder this write.
        ASSERT_TRUE(GameData::Instance().WriteUserData());
        UserData::Instance().player_gold_num = 200;

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child works on its own copy of the process, gold 200 included. _exit ends it
            // inside the hook without running destructors or flushing stream buffers, which comes
            // close to a kill at that step, and keeps the child from going on with the tests.
            GameData::Instance().WriteUserData([stop = killAt](SafeFile::Step step) {
                if (step == stop) ::_exit(0);
            });
            ::_exit(1);  // the hook never fired
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Exit code 0 comes from the hook and 1 from the line after the write, so a step that was
        // never reported fails here instead of passing as an untouched file.
        ASSERT_EQ(WEXITSTATUS(status), 0);

        // The file is read into a record of its own, since the shared one in this process holds
        // 200 whatever the disk says.
        const auto record = GameData::Instance().DeserializeObject(ReadWhole(SavePath()));
        EXPECT_EQ(record->player_gold_num, goldAfter);
    }
}

// What an edited or copied save holds is taken into what the tables can play, and said by key.
TEST_F(GameDataTest, EveryValueReadFromTheSaveIsHeldToItsRange) {
    LoadShippedTables();
    const struct Case {
        const char* element;  // inside <UserData>
        std::function<double(const UserData&)> value;
        // A number out of range goes to the nearest end, so moveSpeedLevel 99 becomes 15 and
        // armorLevel -5 becomes 0; NaN has no nearest end and becomes 0. In the last row both ids
        // are 2147483647 and are held to level 8 and sub-level 3, read as 8 * 10 + 3 = 83.
        double held;
        const char* logged;
    } cases[] = {
        {"<player_attribute><armorLevel>-5</armorLevel></player_attribute>",
         [](const UserData& u) { return u.player_attribute.armorLevel; }, 0, "armorLevel -5"},
        {"<player_attribute><moveSpeedLevel>99</moveSpeedLevel></player_attribute>",
         [](const UserData& u) { return u.player_attribute.moveSpeedLevel; }, 15, "moveSpeedLevel 99"},
        {"<player_attribute><moveSpeed>1e30</moveSpeed></player_attribute>",
         [](const UserData& u) { return u.player_attribute.moveSpeed; }, 20, "moveSpeed 1e+30"},
        {"<player_attribute><moveSpeed>NaN</moveSpeed></player_attribute>",
         [](const UserData& u) { return u.player_attribute.moveSpeed; }, 0, "moveSpeed is no number"},
        {"<player_gold_num>-2147483648</player_gold_num>", [](const UserData& u) { return u.player_gold_num; }, 0,
         "player_gold_num -2147483648"},
        {"<user_props_list><UserProp><prop_id>11</prop_id><num>-5</num></UserProp></user_props_list>",
         [](const UserData& u) { return u.user_props_list.at(0).num; }, 0, "UserProp num -5"},
        {"<user_setting><sound_volume>100</sound_volume></user_setting>",
         [](const UserData& u) { return u.user_setting.sound_volume; }, 1, "sound_volume 100"},
        {"<user_setting><music_volume>-1</music_volume></user_setting>",
         [](const UserData& u) { return u.user_setting.music_volume; }, 0, "music_volume -1"},
        {"<max_passed_level_id>0</max_passed_level_id><max_passed_sub_level_id>5</max_passed_sub_level_id>",
         [](const UserData& u) { return u.max_passed_sub_level_id; }, 0, "max_passed_sub_level_id 5"},
        {"<max_passed_level_id>1</max_passed_level_id><max_passed_sub_level_id>-7</max_passed_sub_level_id>",
         [](const UserData& u) { return u.max_passed_sub_level_id; }, 0, "max_passed_sub_level_id -7"},
        {"<max_passed_level_id>2147483647</max_passed_level_id><max_passed_sub_level_id>2147483647</max_passed_sub_level_id>",
         [](const UserData& u) { return u.max_passed_level_id * 10 + u.max_passed_sub_level_id; }, 83,
         "max_passed_level_id 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        WriteWhole(SavePath(), std::string("<?xml version=\"1.0\"?><UserData>") + c.element + "</UserData>");
        // The log keeps growing over the rounds, so the search starts at the length it had before
        // this read; a matching line from an earlier round must not count.
        const auto before = static_cast<std::ptrdiff_t>(LogLines().size());
        UserData::ResetInstance();
        GameData::Instance().ReadUserData();
        EXPECT_EQ(c.value(UserData::Instance()), c.held);
        EXPECT_TRUE(std::any_of(LogLines().begin() + before, LogLines().end(), [&](const std::string& line) {
            return line.find(std::string("save file: ") + c.logged) != std::string::npos;
        })) << c.logged;
    }
}

}  // namespace
}  // namespace tw::test
