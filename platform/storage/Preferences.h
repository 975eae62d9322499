#pragma once
// The persistent key-value store: int, float and string values by key, one
// file "preferences.xml" in the data folder. Setting a value marks the store
// dirty; Flush writes it safely (the game loop flushes at the end of a frame
// and on the way out).
//
// A write that fails (a full disk, a read-only folder) is logged once and
// tried again every few seconds until it works, which is logged too. A file
// that is there but cannot be opened is left alone: the session runs on the
// defaults and never writes over it.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace pugi {
class xml_node;
}

namespace tw {

class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    // Looks at each value as the file is read: takes it into its key's range
    // (it may change `value`) or refuses it (false: the key reads as its default).
    using ValueCheck = std::function<bool(const std::string& key, Value& value)>;
    static void SetValueCheck(ValueCheck check);

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static bool Contains(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // Writes the store when it changed since the last write; true when the file is current.
    static bool Flush();
    // The game loop's flush, every frame: after a failed write it waits
    // kRetryDelay before it tries again.
    static bool FlushWhenDue(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
    static constexpr std::chrono::seconds kRetryDelay{5};
    // Forgets what is in memory; the next read loads the file of the current data folder.
    static void Reload();

    static std::string FilePath();

private:
    static std::map<std::string, Value>& Values();
    static void EnsureLoaded();
    static void SetAsideDamaged(const std::string& path, const std::string& reason);
    static void ReadEntry(const std::string& path, pugi::xml_node entry);
    static void Set(const std::string& key, Value value);
};

}  // namespace tw
