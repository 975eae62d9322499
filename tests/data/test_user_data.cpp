/*
 * Checks the player's record: the rules for changing progress, stars, props and gold, and the XML
 * text it is saved as. GameData().SerializeObject turns a record into text, and DeserializeObject
 * turns it back or throws SaveFileError. One test pins the exact text of a new record; others send
 * a full record through both calls, read a file laid out differently, and refuse damaged text. The
 * NumberText tests ask that a float written as text reads back as the same float.
 */
#include <cmath>
#include <limits>

#include "data/NumberText.h"
#include "data/SaveFileError.h"
#include "tests/data/DataTestSupport.h"

namespace tw::test {
namespace {

TEST(UserDataPassed, OnlyRaisesTheHighestPassedSubLevel) {
    struct Case {
        int fromLevel, fromSub, passLevel, passSub, level, sub;
    };
    // The level is compared before the sub-level. From 1-3, passing 2-1 moves the record to 2-1
    // although 1 is less than 3; from 2-1, passing 1-3 changes nothing. The two numbers therefore
    // move as a pair, and raising each by itself would give 2-3, which was never passed.
    const Case cases[] = {
        {1, 3, 2, 1, 2, 1}, {2, 1, 1, 3, 2, 1}, {2, 1, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2}, {0, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        UserData user;
        user.max_passed_level_id = c.fromLevel;
        user.max_passed_sub_level_id = c.fromSub;
        user.setPassedUserLevelAndSubLevelId(c.passLevel, c.passSub);
        EXPECT_EQ(user.max_passed_level_id, c.level) << c.fromLevel << "-" << c.fromSub << " + " << c.passLevel << "-" << c.passSub;
        EXPECT_EQ(user.max_passed_sub_level_id, c.sub);
    }
}

TEST(UserDataStars, KeepTheBestPerSubLevelAndSurviveTheSaveFile) {
    UserData user;
    // A new record has no level list yet, and asking it for stars gives 0 instead of failing.
    EXPECT_EQ(user.StarsOf(1, 1), 0);
    user.RecordStars(1, 1, 2);
    user.RecordStars(1, 1, 1);  // a worse win keeps the best
    user.RecordStars(1, 2, 3);
    user.RecordStars(2, 1, 1);
    EXPECT_EQ(user.StarsOf(1, 1), 2);
    EXPECT_EQ(user.StarsOf(1, 2), 3);
    EXPECT_EQ(user.StarsOf(2, 1), 1);
    EXPECT_EQ(user.StarsOf(2, 2), 0);
    // Three sub-levels were recorded, but 1-1 and 1-2 share the entry of level 1, which leaves two
    // level entries.
    EXPECT_EQ(user.user_levels_info.passed_levels->size(), 2u);
    const auto back = GameData().DeserializeObject(GameData().SerializeObject(user));
    // An assertion, because the lines below dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->StarsOf(1, 1), 2);
    EXPECT_EQ(back->StarsOf(1, 2), 3);
}

TEST(UserDataProps, AddKeepsOneEntryPerProp) {
    UserData user;
    user.AddUserProp(15, 2, 0.5f);
    user.AddUserProp(11, 1);
    user.AddUserProp(15, 3);
    // The two additions of id 15 merge into one entry of 2 + 3 = 5.
    ASSERT_EQ(user.user_props_list.size(), 2u);
    EXPECT_EQ(user.GetUserProp(15)->num, 5);
    EXPECT_FLOAT_EQ(user.GetUserProp(15)->ratio, 0.5f) << "a zero ratio keeps the old one";
    user.AddUserProp(15, 1, 2.f);
    EXPECT_FLOAT_EQ(user.GetUserProp(15)->ratio, 2.f);
    // Merging leaves an entry where it is: 11 was added second and is still last after two more
    // additions of 15.
    EXPECT_EQ(user.user_props_list.back().prop_id, 11) << "new entries go to the end";
}

// Buying with the stock near its cap stops there instead of wrapping to a negative count.
TEST(UserDataProps, CountsStopAtTheirCap) {
    // One below the cap plus 5 gives the cap. In the second case the stock is already at the
    // largest 32-bit value, and it is kept there, neither wrapped nor lowered.
    const struct { std::int32_t held, added, after; } cases[] = {
        {UserData::kMostProps - 1, 5, UserData::kMostProps},
        {std::numeric_limits<std::int32_t>::max(), 1, std::numeric_limits<std::int32_t>::max()},
        {7, UserData::kMostProps, UserData::kMostProps},
        {3, 2, 5},
    };
    for (const auto& c : cases) {
        UserData user;
        // The stock is set directly, because AddUserProp would apply the cap before the case
        // begins.
        user.user_props_list = {{15, c.held, 1}};
        user.AddUserProp(15, c.added);
        EXPECT_EQ(user.GetUserProp(15)->num, c.after) << c.held << " + " << c.added;
    }
    // A first purchase has no entry to add to, so the cap must hold when the entry is created as
    // well.
    UserData fresh;
    fresh.AddUserProp(11, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(fresh.GetUserProp(11)->num, UserData::kMostProps);
}

TEST(UserDataProps, SubTakesOnlyWhatIsThere) {
    UserData user;
    // Adding zero still creates an entry. This sets up a prop that is known but used up, unlike id
    // 14 below, which has no entry at all.
    user.AddUserProp(12, 0);
    // Null means that nothing was taken, and the count stays at 0 instead of falling to -1.
    EXPECT_EQ(user.SubUserProp(12, 1), nullptr);
    EXPECT_EQ(user.GetUserProp(12)->num, 0);
    user.AddUserProp(12, 2);
    ASSERT_NE(user.SubUserProp(12, 1), nullptr);
    EXPECT_EQ(user.GetUserProp(12)->num, 1);
    EXPECT_EQ(user.SubUserProp(14, 1), nullptr);
}

TEST(NumberTextFloats, ShortestFormReadsBack) {
    const std::pair<float, const char*> cases[] = {{1.f, "1"}, {0.5f, "0.5"}, {0.1f, "0.1"}, {0.288f, "0.288"},
                                                   {-2.25f, "-2.25"}, {0.f, "0"}, {100.f, "100"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::FormatFloat(value), text);
    // These have long decimal forms or lie at the edges of the normal range, and the comparison is
    // exact, so one lost digit would show. 16777217 is 2^24 + 1, which a float cannot hold, so the
    // value tested is already 16777216.
    for (const float value : {1.f / 3.f, 3.4028235e38f, 1.1754944e-38f, 16777217.f, 0.3f * 0.96f})
        EXPECT_EQ(NumberText::ParseFloat(NumberText::FormatFloat(value)), value);
}

// The exact text of a new record: a byte-order mark, no line breaks, and empty lists as elements
// with a space before the slash. The order of the fields and the spacing are part of what is
// compared. DamagedTextIsRefused cuts this text in half for one of its cases.
const std::string kDefaultRecord =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<UserData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
    "<max_passed_level_id>0</max_passed_level_id><max_passed_sub_level_id>0</max_passed_sub_level_id>"
    "<user_items_info /><user_levels_info />"
    "<player_attribute><propsAdsorptionLevel>0</propsAdsorptionLevel><moveSpeedLevel>0</moveSpeedLevel>"
    "<turretSpeedLevel>0</turretSpeedLevel><armorLevel>0</armorLevel><weaponsLevel>0</weaponsLevel>"
    "<attackSpeedLevel>0</attackSpeedLevel><propsAdsorption>0</propsAdsorption><moveSpeed>0</moveSpeed>"
    "<turretSpeed>0</turretSpeed><armor>0</armor><weapons>0</weapons><attackSpeed>0</attackSpeed></player_attribute>"
    "<player_gold_num>0</player_gold_num><player_money_num>0</player_money_num>"
    "<user_setting><sound_volume>1</sound_volume><music_volume>1</music_volume></user_setting>"
    "<user_props_list /><user_locked_level_info /></UserData>";

TEST(SaveFileText, NewRecordIsWrittenInTheSaveForm) {
    EXPECT_EQ(GameData().SerializeObject(UserData()), kDefaultRecord);
}

UserData FullRecord() {
    UserData user;
    user.max_passed_level_id = 3;
    user.max_passed_sub_level_id = 2;
    user.user_items_info = {{1, 4}, {2, 0}};
    UserSubLevelInfo withKills{3, 1, std::vector<UserNpcInfo>{{101, 2}, {5, 7}}, 3};
    UserSubLevelInfo withoutKills{3, 2, std::nullopt, 1};
    // A list of sub-levels has three states, and all are here: level 3 has entries, level 4 has no
    // list and level 5 has an empty one. The kill lists above cover present and absent in the same
    // way.
    user.user_levels_info.passed_levels = std::vector<UserLevelInfo>{
        {3, std::vector<UserSubLevelInfo>{withKills, withoutKills}}, {4, std::nullopt}, {5, std::vector<UserSubLevelInfo>{}}};
    user.player_attribute.setAttributeByPropId(15, 7, 23.5f);
    user.player_attribute.setAttributeByPropId(16, 2, 0.288f);
    user.player_gold_num = 12345;
    // A negative amount shows that the sign survives saving and that reading does not raise it to
    // zero.
    user.player_money_num = -3;
    user.user_setting = {0.5f, 0.f};
    user.AddUserProp(11, 2, 1.f);
    user.AddUserProp(15, 4, 0.1f);
    user.user_locked_level_info = {{1, 2, true}, {2, 3, false}};
    return user;
}

void ExpectSameRecord(const UserData& a, const UserData& b) {
    // The text form covers every field, absent lists included.
    EXPECT_EQ(GameData().SerializeObject(a), GameData().SerializeObject(b));
}

TEST(SaveFileText, EveryFieldSurvivesARoundTrip) {
    const UserData user = FullRecord();
    const std::string text = GameData().SerializeObject(user);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the mark.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    // The mark is three bytes long, so a search from position 3 can find only a second one.
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 3), std::string::npos) << "exactly one byte-order mark";
    EXPECT_NE(text.find("<passed_sub_levels />"), std::string::npos) << "an empty list is an empty element";
    EXPECT_NE(text.find("<UserLevelInfo><level_id>4</level_id></UserLevelInfo>"), std::string::npos)
        << "an absent list is left out";
    EXPECT_NE(text.find("<isLocked>true</isLocked>"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto back = GameData().DeserializeObject(text);
    ExpectSameRecord(*back, user);
    // Index 1 is level 4 and index 2 is level 5. Reading must keep the absent list apart from the
    // empty one, or the next save would write them differently.
    EXPECT_FALSE((*back->user_levels_info.passed_levels)[1].passed_sub_levels.has_value());
    EXPECT_TRUE((*back->user_levels_info.passed_levels)[2].passed_sub_levels->empty());
}

// Written by hand the way a standard serializer lays the file out: indented,
// namespaces in the other order, an element this game does not know, and no
// prop list at all.
const char* const kForeignFile = R"(<?xml version="1.0" encoding="utf-8"?>
<UserData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <max_passed_level_id>2</max_passed_level_id>
  <max_passed_sub_level_id>3</max_passed_sub_level_id>
  <user_items_info />
  <user_levels_info />
  <player_attribute>
    <armorLevel>4</armorLevel>
    <armor>2.4</armor>
    <futureLevel>9</futureLevel>
  </player_attribute>
  <player_gold_num>880</player_gold_num>
  <daily_bonus><day>3</day></daily_bonus>
  <user_setting>
    <sound_volume>0</sound_volume>
    <music_volume>1</music_volume>
  </user_setting>
  <user_locked_level_info>
    <UserLockedLevelInfo>
      <level_id>1</level_id>
      <sub_level_id>1</sub_level_id>
      <isLocked>false</isLocked>
    </UserLockedLevelInfo>
  </user_locked_level_info>
</UserData>)";

TEST(SaveFileText, ReadsTheStandardFormAndSkipsUnknownElements) {
    // futureLevel is an unknown element inside a known one, and daily_bonus is unknown and has a
    // child of its own. Each must be skipped as a whole, so that the elements after it are still
    // read.
    const auto user = GameData().DeserializeObject(kForeignFile);
    EXPECT_EQ(user->max_passed_level_id, 2);
    EXPECT_EQ(user->max_passed_sub_level_id, 3);
    EXPECT_EQ(user->player_attribute.armorLevel, 4);
    EXPECT_FLOAT_EQ(user->player_attribute.armor, 2.4f);
    EXPECT_EQ(user->player_attribute.weaponsLevel, 0) << "absent elements keep the default";
    EXPECT_EQ(user->player_gold_num, 880);
    // The stored 0 differs from the default of 1, so this shows that reading went on after
    // daily_bonus.
    EXPECT_FLOAT_EQ(user->user_setting.sound_volume, 0.f);
    EXPECT_TRUE(user->user_props_list.empty());
    ASSERT_EQ(user->user_locked_level_info.size(), 1u);
    EXPECT_FALSE(user->user_locked_level_info[0].isLocked);
    // An empty user_levels_info element reads as no list at all, not as an empty list.
    EXPECT_FALSE(user->user_levels_info.passed_levels.has_value());
}

TEST(SaveFileText, ValuesThatAreNoFiniteNumberReadBackInTheStandardSpelling) {
    UserData record;
    record.user_setting.sound_volume = std::numeric_limits<float>::infinity();
    record.user_setting.music_volume = std::numeric_limits<float>::quiet_NaN();
    record.player_attribute.armor = -std::numeric_limits<float>::infinity();
    const std::string text = GameData().SerializeObject(record);
    // INF and NaN are the XML Schema spellings. The form "inf" that printf gives would not match.
    EXPECT_NE(text.find("<sound_volume>INF</sound_volume><music_volume>NaN</music_volume>"), std::string::npos);
    const auto back = GameData().DeserializeObject(text);
    EXPECT_EQ(back->user_setting.sound_volume, std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so an equality check would fail even on the right value.
    EXPECT_TRUE(std::isnan(back->user_setting.music_volume));
    EXPECT_EQ(back->player_attribute.armor, -std::numeric_limits<float>::infinity());
}

TEST(UserDataGold, AddingIsCappedAtTheLargest32BitValue) {
    UserData user;
    // Ten below the limit, so adding 1000 would overflow a signed 32-bit sum unless the addition
    // is capped.
    user.player_gold_num = std::numeric_limits<std::int32_t>::max() - 10;
    user.AddGold(1000);
    EXPECT_EQ(user.player_gold_num, std::numeric_limits<std::int32_t>::max());
    // A negative amount goes through the same call and is taken from the capped total, so 5 less
    // than the limit remains.
    user.AddGold(-5);
    EXPECT_EQ(user.player_gold_num, std::numeric_limits<std::int32_t>::max() - 5);
}

TEST(SaveFileText, DamagedTextIsRefused) {
    // Each text fails for its own reason. Half a record leaves elements unclosed. "12k" begins
    // with digits, so a parser that stops at the first other character would take it as 12.
    // 99999999999 is above the 32-bit limit of 2147483647 and must be refused, not cut to fit.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", kDefaultRecord.substr(0, kDefaultRecord.size() / 2)},
        {"other root", "<?xml version=\"1.0\"?><Preferences/>"},
        {"bad number", "<UserData><player_gold_num>12k</player_gold_num></UserData>"},
        {"bad float", "<UserData><user_setting><sound_volume>loud</sound_volume></user_setting></UserData>"},
        {"bad boolean", "<UserData><user_locked_level_info><UserLockedLevelInfo><isLocked>yes</isLocked>"
                        "</UserLockedLevelInfo></user_locked_level_info></UserData>"},
        {"int out of range", "<UserData><player_gold_num>99999999999</player_gold_num></UserData>"},
    };
    // Only SaveFileError passes, so an exception of another type from the XML or number parsing
    // counts as a failure.
    for (const auto& [name, text] : cases) EXPECT_THROW(GameData().DeserializeObject(text), SaveFileError) << name;
}

}  // namespace
}  // namespace tw::test
