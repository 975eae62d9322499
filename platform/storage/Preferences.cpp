/*
 * Keeps typed values in one in-memory map that is filled from the file on first use and written
 * back whole. The getters and Set go through EnsureLoaded, which reads the file once until Reload,
 * and ReadEntry turns its entries into values. Set marks the store dirty, and Flush turns the map
 * into XML and hands it to SafeFile. The map, the flags and the value check are static state
 * shared by all callers, without a lock. SetValueCheck has to come before the first read, since
 * values already loaded are not checked again.
 */
#include "platform/storage/Preferences.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SafeFile.h"

namespace tw {

namespace {

struct StoreState {
    bool loaded = false;
    // Stays set when a write fails, so the changes wait for the next try.
    bool dirty = false;
    bool keepFile = false;  // the file could not be opened: never write over it
    bool failing = false;   // the last write failed; logged once
    // Looked at only while failing is set, so its initial value delays nothing.
    std::chrono::steady_clock::time_point retryAt{};
};

// A function's static is built on the first call, so the store also works for static objects that
// use it during start-up.
StoreState& State() {
    static StoreState state;
    return state;
}

Preferences::ValueCheck& Check() {
    static Preferences::ValueCheck check;
    return check;
}

// The number that is the whole text, or nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    // from_chars stops at the first character that does not fit: "12" is used up and gives 12,
    // while "12px" stops at the p and is refused. For int, "99999999999" is out of range and sets
    // ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatFloat(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::map<std::string, Preferences::Value>& Preferences::Values() {
    static std::map<std::string, Value> values;
    return values;
}

void Preferences::SetValueCheck(ValueCheck check) { Check() = std::move(check); }

std::string Preferences::FilePath() { return DataFolder::Path() + "/preferences.xml"; }

// Changes not yet flushed are dropped. Resetting the state also lifts keepFile and the retry wait,
// which belonged to the file read before; the value check stays.
void Preferences::Reload() {
    Values().clear();
    State() = {};
}

void Preferences::EnsureLoaded() {
    StoreState& state = State();
    if (state.loaded) return;
    // Set before reading, so each early return below counts as loaded and a value check that reads
    // a preference does not start the load again.
    state.loaded = true;
    const std::string path = FilePath();
    const SafeFile::ReadResult file = SafeFile::ReadWhole(path);
    if (file.status == SafeFile::ReadStatus::Missing) return;  // first run
    if (file.status == SafeFile::ReadStatus::Folder) return SetAsideDamaged(path, "it is a folder");
    if (file.status == SafeFile::ReadStatus::TooLarge) return SetAsideDamaged(path, file.error);
    // A file that cannot be opened may be whole: it stays where it is.
    if (file.status != SafeFile::ReadStatus::Read) {
        // Flush refuses to write from here on, until Reload clears the flag.
        state.keepFile = true;
        Log::Error(file.error + "; the preferences are kept as they are and this session runs on defaults without "
                                "saving them");
        return;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(file.text.data(), file.text.size());
    // An empty file ends here too: pugixml reports that it has no root element.
    if (!parsed) return SetAsideDamaged(path, std::string("XML error: ") + parsed.description());
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "preferences")
        return SetAsideDamaged(path, std::string("its root is <") + root.name() + ">, not <preferences>");
    for (const pugi::xml_node entry : root.children()) ReadEntry(path, entry);
}

void Preferences::SetAsideDamaged(const std::string& path, const std::string& reason) {
    // The file belongs to the other running game, so it is reported but not moved.
    if (DataFolder::HeldElsewhere()) {
        Log::Error("preferences file " + path + " is damaged (" + reason + "); starting from defaults");
        return;
    }
    const std::string aside = SafeFile::SetAside(path);
    if (aside.empty())
        Log::Error("preferences file " + path + " is damaged (" + reason +
                   ") and could not be moved aside; starting from defaults, the next write replaces it");
    else
        Log::Error("preferences file " + path + " is damaged (" + reason + "); kept as " + aside +
                   ", starting from defaults");
}

// A value that does not parse is left out, so its key reads as the caller's default.
void Preferences::ReadEntry(const std::string& path, pugi::xml_node entry) {
    const std::string key = entry.attribute("key").as_string();
    // The views point into the parsed document, which EnsureLoaded keeps alive during this call. A
    // missing attribute reads as empty text, which is refused for int and float but is a valid
    // string.
    const std::string_view text = entry.attribute("value").as_string();
    const std::string_view kind = entry.name();
    std::optional<Value> value;
    if (kind == "int") value = ParseWhole<int>(text);
    else if (kind == "float") value = ParseWhole<float>(text);
    else if (kind == "string") value = std::string(text);
    // A value the check has changed is stored without marking the store dirty, so it reaches the
    // file only with a later write.
    if (value && Check() && !Check()(key, *value)) return;  // the check said why
    if (value) {
        // When a key appears twice, the last accepted entry wins.
        Values()[key] = std::move(*value);
        return;
    }
    // Reached by a number that does not parse and by an element of an unknown kind, such as
    // <bool>.
    Log::Warning("preferences file " + path + ": " + std::string(kind) + " \"" + key + "\" = \"" +
                 std::string(text) + "\" cannot be read; the key's default applies");
}

int Preferences::GetInt(const std::string& key, int fallback) {
    EnsureLoaded();
    const auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    // Kinds are not converted: a key stored as the float 2.5 gives GetInt its fallback.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    EnsureLoaded();
    const auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    EnsureLoaded();
    const auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

bool Preferences::Contains(const std::string& key) {
    EnsureLoaded();
    return Values().count(key) != 0;
}

void Preferences::Set(const std::string& key, Value value) {
    // Loading must come first: a later load would put the file's value over the new one.
    EnsureLoaded();
    auto& slot = Values()[key];
    if (slot == value) return;
    slot = std::move(value);
    State().dirty = true;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::FlushWhenDue(std::chrono::steady_clock::time_point now) {
    StoreState& state = State();
    // After a failure at second 10, calls before second 15 return here without touching the disk.
    // Calling Flush directly skips this wait.
    if (state.failing && now < state.retryAt) return false;
    const bool written = Flush();
    if (!written) state.retryAt = now + kRetryDelay;
    return written;
}

bool Preferences::Flush() {
    StoreState& state = State();
    if (!state.dirty) return true;
    // The store stays dirty and failing is not set, so nothing is logged and FlushWhenDue asks
    // again on its next call.
    if (state.keepFile || DataFolder::HeldElsewhere()) return false;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("preferences");
    // The map is sorted by key, so equal contents give the same file. The element's name records
    // the kind, which ReadEntry needs to choose the parser.
    for (const auto& [key, value] : Values()) {
        pugi::xml_node entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = root.append_child("int");
            entry.append_attribute("key") = key.c_str();
            entry.append_attribute("value") = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = root.append_child("float");
            entry.append_attribute("key") = key.c_str();
            entry.append_attribute("value") = FormatFloat(*f).c_str();
        } else {
            entry = root.append_child("string");
            entry.append_attribute("key") = key.c_str();
            entry.append_attribute("value") = std::get<std::string>(value).c_str();
        }
    }
    std::ostringstream text;
    doc.save(text, "  ");
    std::string error;
    if (!SafeFile::Write(FilePath(), text.str(), &error)) {
        if (!state.failing)
            Log::Error("preferences not saved: " + error + "; trying again every " +
                       std::to_string(kRetryDelay.count()) + " s");
        state.failing = true;
        return false;
    }
    if (state.failing) Log::Info("preferences saved again in " + FilePath());
    state.failing = false;
    state.dirty = false;
    return true;
}

}  // namespace tw
