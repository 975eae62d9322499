/*
 * Turns the player's record into XML text and back, and carries that text to and from disk through
 * SafeFile. SerializeObject writes the elements in a fixed order with SaveWriter;
 * DeserializeObject parses with pugixml and lets the Read helpers match elements by name, so their
 * order in the file does not matter. Both directions work on the shared UserData instance: saving
 * takes what it holds, and loading replaces it only after a new record has been parsed and
 * clamped. A failed read ends in a SaveFileError, which also tells the caller whether the damaged
 * file was moved away.
 */
#include "data/GameData.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>

#include <pugixml.hpp>

#include "data/MoneyPropConfig.h"
#include "data/NumberText.h"
#include "data/SaveFileError.h"
#include "data/StoredRanges.h"
#include "data/Utils.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace tw {

namespace {

// Written ahead of the header and dropped again before parsing; a file without it loads too.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The standard serializer spells the values that are no finite number so.
constexpr std::string_view kInfinity = "INF", kNegativeInfinity = "-INF", kNotANumber = "NaN";

// FloatOf recognises the same three spellings, so infinities and NaN come back from a save as they
// went in.
std::string SaveFloatText(float value) {
    if (std::isnan(value)) return std::string(kNotANumber);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    return NumberText::FormatFloat(value);
}
// The root tag is opened here as plain text, which is why SerializeObject closes UserData without
// a matching Open.
constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<UserData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";

// ---- writing ----

class SaveWriter {
public:
    // Keeps a reference to the caller's string and only appends to it, so the string must outlive
    // the writer.
    explicit SaveWriter(std::string& out) : out_(out) {}

    void Open(const char* name) { out_.append("<").append(name).append(">"); }
    void Close(const char* name) { out_.append("</").append(name).append(">"); }
    void Empty(const char* name) { out_.append("<").append(name).append(" />"); }

    // The field's type picks the overload and so the spelling: an int32 1 becomes "1", a bool true
    // becomes "true". Changing a field's type in UserData therefore changes the file's text.
    void Leaf(const char* name, std::int32_t value) { Text(name, std::to_string(value)); }
    void Leaf(const char* name, float value) { Text(name, SaveFloatText(value)); }
    void Leaf(const char* name, bool value) { Text(name, value ? "true" : "false"); }

    // An empty list is an empty element; each item is named after its record.
    template <class Item, class WriteItem>
    void List(const char* name, const char* itemName, const std::vector<Item>& items, WriteItem writeItem) {
        if (items.empty()) return Empty(name);
        Open(name);
        for (const Item& item : items) {
            Open(itemName);
            writeItem(item);
            Close(itemName);
        }
        Close(name);
    }

private:
    // Appends the text unescaped. That holds because the Leaf overloads pass only numbers, the
    // special float spellings and true or false, none of which contains <, > or &; a string field
    // would need escaping first.
    void Text(const char* name, const std::string& text) {
        Open(name);
        out_.append(text);
        Close(name);
    }

    std::string& out_;
};

void WriteSubLevel(SaveWriter& w, const UserSubLevelInfo& sub) {
    w.Leaf("level_id", sub.level_id);
    w.Leaf("sub_level_id", sub.sub_level_id);
    // An absent list writes nothing, while a present but empty one writes an empty element.
    // ReadSubLevel restores the same difference.
    if (sub.killed_npcs)
        w.List("killed_npcs", "UserNpcInfo", *sub.killed_npcs, [&](const UserNpcInfo& npc) {
            w.Leaf("npc_id", npc.npc_id);
            w.Leaf("npc_num", npc.npc_num);
        });
    w.Leaf("stars", sub.stars);
}

// Three states stay apart in the file: no list gives an empty user_levels_info, an empty list
// gives a user_levels_info holding an empty passed_levels, and a filled list gives its items.
void WriteLevelsInfo(SaveWriter& w, const UserLevelsInfo& info) {
    if (!info.passed_levels) return w.Empty("user_levels_info");
    w.Open("user_levels_info");
    w.List("passed_levels", "UserLevelInfo", *info.passed_levels, [&](const UserLevelInfo& level) {
        w.Leaf("level_id", level.level_id);
        if (level.passed_sub_levels)
            w.List("passed_sub_levels", "UserSubLevelInfo", *level.passed_sub_levels,
                   [&](const UserSubLevelInfo& sub) { WriteSubLevel(w, sub); });
    });
    w.Close("user_levels_info");
}

// These names must match those in ReadAttribute letter for letter. A name changed on one side only
// would be skipped on loading, and the field would silently fall back to its default.
void WriteAttribute(SaveWriter& w, const PlayerAttribute& a) {
    w.Open("player_attribute");
    w.Leaf("propsAdsorptionLevel", a.propsAdsorptionLevel);
    w.Leaf("moveSpeedLevel", a.moveSpeedLevel);
    w.Leaf("turretSpeedLevel", a.turretSpeedLevel);
    w.Leaf("armorLevel", a.armorLevel);
    w.Leaf("weaponsLevel", a.weaponsLevel);
    w.Leaf("attackSpeedLevel", a.attackSpeedLevel);
    w.Leaf("propsAdsorption", a.propsAdsorption);
    w.Leaf("moveSpeed", a.moveSpeed);
    w.Leaf("turretSpeed", a.turretSpeed);
    w.Leaf("armor", a.armor);
    w.Leaf("weapons", a.weapons);
    w.Leaf("attackSpeed", a.attackSpeed);
    w.Close("player_attribute");
}

// ---- reading ----

bool Is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// Quotes the element's name and raw text, so the log shows what stood in the file. Being noreturn,
// it lets BoolOf end without a return value.
[[noreturn]] void Refuse(pugi::xml_node node, const std::string& what) {
    throw SaveFileError(std::string("<") + node.name() + ">: \"" + node.child_value() + "\" " + what);
}

// Returns a view into the node's own text, valid only while the document lives. For "  12\n" the
// first kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2. Blank text has to leave
// early: substr would throw out_of_range on npos.
std::string_view Trimmed(const char* text) {
    std::string_view view(text);
    const auto first = view.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return view.substr(first, view.find_last_not_of(" \t\r\n") - first + 1);
}

// A malformed number throws instead of keeping the default, so a single bad field makes
// ReadUserData treat the whole file as damaged.
std::int32_t IntOf(pugi::xml_node node) {
    const auto value = NumberText::ParseInt(Trimmed(node.child_value()));
    if (!value) Refuse(node, "is not a whole number");
    return *value;
}

// The special spellings are tried first and must match in case. An infinity or NaN passes here and
// goes on to StoredRanges::Clamp in ReadUserData.
float FloatOf(pugi::xml_node node) {
    const std::string_view text = Trimmed(node.child_value());
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
    if (text == kNotANumber) return std::numeric_limits<float>::quiet_NaN();
    const auto value = NumberText::ParseFloat(text);
    if (!value) Refuse(node, "is not a number");
    return *value;
}

// The writer produces only true and false; 1 and 0 are accepted as well. Case counts, so "True" is
// refused.
bool BoolOf(pugi::xml_node node) {
    const std::string_view text = Trimmed(node.child_value());
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    Refuse(node, "is not true or false");
}

// Calls `read` for each child element; other nodes carry nothing.
template <class Read>
void ForEachElement(pugi::xml_node parent, Read read) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) read(child);
}

// Adds a default item at the end and lets readItem fill it in place, so fields missing from the
// file keep their defaults. The reference stays good during the call because nested lists grow
// inside the item, not in this vector. Children with another name are skipped.
template <class Item, class ReadItem>
void AppendItems(pugi::xml_node list, const char* itemName, std::vector<Item>& items, ReadItem readItem) {
    ForEachElement(list, [&](pugi::xml_node child) {
        if (Is(child, itemName)) readItem(child, items.emplace_back());
    });
}

void ReadNpc(pugi::xml_node node, UserNpcInfo& npc) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "npc_id")) npc.npc_id = IntOf(f);
        else if (Is(f, "npc_num")) npc.npc_num = IntOf(f);
    });
}

// Calling emplace marks the list as present even when its element is empty. It also starts afresh,
// so of two killed_npcs elements the second replaces the first, just as a repeated plain field
// keeps its last value.
void ReadSubLevel(pugi::xml_node node, UserSubLevelInfo& sub) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "level_id")) sub.level_id = IntOf(f);
        else if (Is(f, "sub_level_id")) sub.sub_level_id = IntOf(f);
        else if (Is(f, "killed_npcs")) AppendItems(f, "UserNpcInfo", sub.killed_npcs.emplace(), ReadNpc);
        else if (Is(f, "stars")) sub.stars = IntOf(f);
    });
}

void ReadLevel(pugi::xml_node node, UserLevelInfo& level) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "level_id")) level.level_id = IntOf(f);
        else if (Is(f, "passed_sub_levels"))
            AppendItems(f, "UserSubLevelInfo", level.passed_sub_levels.emplace(), ReadSubLevel);
    });
}

// Top of the nested read: passed levels go through ReadLevel, their sub-levels through
// ReadSubLevel and the kills through ReadNpc, each level of nesting supplying the item reader for
// its AppendItems.
void ReadLevelsInfo(pugi::xml_node node, UserLevelsInfo& info) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "passed_levels")) AppendItems(f, "UserLevelInfo", info.passed_levels.emplace(), ReadLevel);
    });
}

// Is compares whole names, so "armor" and "armorLevel" cannot be mistaken for each other. The
// Level fields are whole numbers, their counterparts floats.
void ReadAttribute(pugi::xml_node node, PlayerAttribute& a) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "propsAdsorptionLevel")) a.propsAdsorptionLevel = IntOf(f);
        else if (Is(f, "moveSpeedLevel")) a.moveSpeedLevel = IntOf(f);
        else if (Is(f, "turretSpeedLevel")) a.turretSpeedLevel = IntOf(f);
        else if (Is(f, "armorLevel")) a.armorLevel = IntOf(f);
        else if (Is(f, "weaponsLevel")) a.weaponsLevel = IntOf(f);
        else if (Is(f, "attackSpeedLevel")) a.attackSpeedLevel = IntOf(f);
        else if (Is(f, "propsAdsorption")) a.propsAdsorption = FloatOf(f);
        else if (Is(f, "moveSpeed")) a.moveSpeed = FloatOf(f);
        else if (Is(f, "turretSpeed")) a.turretSpeed = FloatOf(f);
        else if (Is(f, "armor")) a.armor = FloatOf(f);
        else if (Is(f, "weapons")) a.weapons = FloatOf(f);
        else if (Is(f, "attackSpeed")) a.attackSpeed = FloatOf(f);
    });
}

void ReadSetting(pugi::xml_node node, UserSetting& setting) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "sound_volume")) setting.sound_volume = FloatOf(f);
        else if (Is(f, "music_volume")) setting.music_volume = FloatOf(f);
    });
}

void ReadItem(pugi::xml_node node, UserItemInfo& item) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "item_id")) item.item_id = IntOf(f);
        else if (Is(f, "num")) item.num = IntOf(f);
    });
}

void ReadProp(pugi::xml_node node, UserProp& prop) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "prop_id")) prop.prop_id = IntOf(f);
        else if (Is(f, "num")) prop.num = IntOf(f);
        else if (Is(f, "ratio")) prop.ratio = FloatOf(f);
    });
}

void ReadLocked(pugi::xml_node node, UserLockedLevelInfo& locked) {
    ForEachElement(node, [&](pugi::xml_node f) {
        if (Is(f, "level_id")) locked.level_id = IntOf(f);
        else if (Is(f, "sub_level_id")) locked.sub_level_id = IntOf(f);
        else if (Is(f, "isLocked")) locked.isLocked = BoolOf(f);
    });
}

// The lists here are plain vectors, not optionals: an absent element leaves the record's default
// list, and a repeated one adds to what the first supplied.
void ReadUser(pugi::xml_node root, UserData& user) {
    ForEachElement(root, [&](pugi::xml_node f) {
        if (Is(f, "max_passed_level_id")) user.max_passed_level_id = IntOf(f);
        else if (Is(f, "max_passed_sub_level_id")) user.max_passed_sub_level_id = IntOf(f);
        else if (Is(f, "user_items_info")) AppendItems(f, "UserItemInfo", user.user_items_info, ReadItem);
        else if (Is(f, "user_levels_info")) ReadLevelsInfo(f, user.user_levels_info);
        else if (Is(f, "player_attribute")) ReadAttribute(f, user.player_attribute);
        else if (Is(f, "player_gold_num")) user.player_gold_num = IntOf(f);
        else if (Is(f, "player_money_num")) user.player_money_num = IntOf(f);
        else if (Is(f, "user_setting")) ReadSetting(f, user.user_setting);
        else if (Is(f, "user_props_list")) AppendItems(f, "UserProp", user.user_props_list, ReadProp);
        else if (Is(f, "user_locked_level_info"))
            AppendItems(f, "UserLockedLevelInfo", user.user_locked_level_info, ReadLocked);
    });
}

// True when the damaged file now lies beside the save under a new name.
bool SetAsideDamaged(const std::string& path, const std::string& reason) {
    // Checked before anything is moved: while another running game holds the folder, renaming the
    // file would take it from under that game.
    if (DataFolder::HeldElsewhere()) {
        Log::Error("the save file " + path + " cannot be read (" + reason +
                   "); the game that holds the data folder keeps it, this one plays on a new record");
        return false;
    }
    // An empty result means the move failed and the damaged file still stands under the save's
    // name, hence the false.
    const std::string aside = SafeFile::SetAside(path);
    if (aside.empty()) {
        Log::Error("the save file " + path + " cannot be read (" + reason +
                   ") and could not be moved aside; this run leaves it as it is and saves nothing");
        return false;
    }
    Log::Warning("the save file " + path + " cannot be read (" + reason + "); it was kept as " + aside +
                 " and the game goes on with a new record");
    return true;
}

}  // namespace

std::string GameData::SaveFilePath() { return Utils::getDataPath() + "/" + kFileName; }

std::string GameData::SerializeObject(const UserData& user) const {
    std::string out;
    // Only a size hint to spare reallocations: 20 props reserve 1024 + 64 * 20 = 2304 bytes, and a
    // longer text still grows the string.
    out.reserve(1024 + 64 * user.user_props_list.size());
    out.append(kByteOrderMark).append(kHeader);
    SaveWriter w(out);
    w.Leaf("max_passed_level_id", user.max_passed_level_id);
    w.Leaf("max_passed_sub_level_id", user.max_passed_sub_level_id);
    w.List("user_items_info", "UserItemInfo", user.user_items_info, [&](const UserItemInfo& item) {
        w.Leaf("item_id", item.item_id);
        w.Leaf("num", item.num);
    });
    WriteLevelsInfo(w, user.user_levels_info);
    WriteAttribute(w, user.player_attribute);
    w.Leaf("player_gold_num", user.player_gold_num);
    w.Leaf("player_money_num", user.player_money_num);
    w.Open("user_setting");
    w.Leaf("sound_volume", user.user_setting.sound_volume);
    w.Leaf("music_volume", user.user_setting.music_volume);
    w.Close("user_setting");
    w.List("user_props_list", "UserProp", user.user_props_list, [&](const UserProp& prop) {
        w.Leaf("prop_id", prop.prop_id);
        w.Leaf("num", prop.num);
        w.Leaf("ratio", prop.ratio);
    });
    w.List("user_locked_level_info", "UserLockedLevelInfo", user.user_locked_level_info,
           [&](const UserLockedLevelInfo& locked) {
               w.Leaf("level_id", locked.level_id);
               w.Leaf("sub_level_id", locked.sub_level_id);
               w.Leaf("isLocked", locked.isLocked);
           });
    w.Close("UserData");
    return out;
}

std::unique_ptr<UserData> GameData::DeserializeObject(std::string_view text) const {
    // With the mark gone before parsing, the byte offset in an XML error counts from the first
    // character after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    pugi::xml_document document;
    // load_buffer parses a private copy, so the caller's text is left unchanged and need not
    // outlive the call.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result)
        throw SaveFileError(std::string("XML error at byte ") + std::to_string(result.offset) + ": " + result.description());
    const pugi::xml_node root = document.document_element();
    if (!Is(root, "UserData")) throw SaveFileError(std::string("the root is <") + root.name() + ">, not <UserData>");
    // Filled apart from the shared instance; if a reader throws, the half-read record is freed and
    // nobody has seen it.
    auto user = std::make_unique<UserData>();
    ReadUser(root, *user);
    return user;
}

void GameData::CreateUserData() const {
    const std::string path = SaveFilePath();
    // With an error code, exists reports a failed lookup through ec instead of throwing, which the
    // test below relies on.
    std::error_code ec;
    // A file that cannot even be looked at may still be there: not created over.
    if (std::filesystem::exists(path, ec) || ec) return;
    // The shared record is filled before the write, so when the write throws, the starting record
    // is still there in memory.
    StartUserData();
    std::string error;
    if (!SafeFile::Write(path, SerializeObject(UserData::Instance()), &error))
        throw SaveFileError("cannot create the save file: " + error);
}

// Works on the shared record through its own adders and does not clear it first. MoneyPropConfig
// must be loaded by then, because an empty list would hand out no props.
void GameData::StartUserData() const {
    UserData& user = UserData::Instance();
    user.AddGold(0);
    for (const auto& [item_id, prop] : MoneyPropConfig::Instance().money_prop_list)
        user.AddUserProp(prop.prop_id, 2, prop.ratio);
}

void GameData::ReadUserData() const {
    const std::string path = SaveFilePath();
    // kLargestSave is 1 << 20 = 1048576 bytes; a file above that comes back as TooLarge instead of
    // being parsed.
    const SafeFile::ReadResult file = SafeFile::ReadWhole(path, kLargestSave);
    if (file.status == SafeFile::ReadStatus::Missing) throw SaveFileError("there is no save file " + path);
    // A file that cannot be opened may be whole, and what is no file is none of
    // the game's to move: either stays where it is.
    if (file.status == SafeFile::ReadStatus::Unreadable || file.status == SafeFile::ReadStatus::NotAFile) {
        Log::Error(file.error + "; the save file is kept as it is and this session runs on a new record without "
                                "writing over it");
        throw SaveFileError(file.error);
    }
    try {
        // Thrown inside the try on purpose: a folder or an oversized file then reaches the same
        // catch as broken XML and is set aside too.
        if (file.status == SafeFile::ReadStatus::Folder) throw SaveFileError("it is a folder, not a file");
        if (file.status == SafeFile::ReadStatus::TooLarge) throw SaveFileError(file.error);
        // The order matters: parse, clamp, then swap. The old instance stays in place if parsing
        // fails, and the game does not get to see values outside their ranges.
        std::unique_ptr<UserData> record = DeserializeObject(file.text);
        StoredRanges::Clamp(*record);
        UserData::ReplaceInstance(std::move(record));
    } catch (const SaveFileError& e) {
        // Throws anew with the same text plus the result of the move: true when the damaged file
        // now has another name, false when it still stands at the save path. Exceptions of other
        // types pass by and leave the file alone.
        throw SaveFileError(e.what(), SetAsideDamaged(path, e.what()));
    }
}

// Unlike CreateUserData, it reports failure by its result and does not throw. The hook is handed
// on to SafeFile::Write unchanged.
bool GameData::WriteUserData(const SafeFile::StepHook& afterStep) const {
    std::string error;
    if (SafeFile::Write(SaveFilePath(), SerializeObject(UserData::Instance()), &error, afterStep)) return true;
    Log::Error("the game could not be saved: " + error);
    return false;
}

}  // namespace tw
