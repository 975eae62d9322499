/*
 * Turns lines of `key = text` into a sorted map from key to text and line number, and answers
 * lookups on it. Load reads the asset and hands it to Parse, then keeps a ConfigError as a value
 * in its result, while a direct caller of Parse gets the exception. The first faulty line ends the
 * parse, so a catalogue is either whole or absent. The placeholder functions work on plain text
 * and need no catalogue.
 */
#include "data/TextCatalogue.h"

#include <algorithm>

#include "data/ConfigError.h"
#include "platform/storage/TextAssets.h"

namespace tw {
namespace {

// The carriage return is in the set, so a file with Windows line ends parses the same. The result
// points into the argument's memory and lasts no longer than that.
std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_')) return false;
    return true;
}

// "\n" becomes a line break and "\\" a backslash; any other escape is refused.
std::string Unescaped(std::string_view raw, const std::string& file, int line) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
            continue;
        }
        // A lone backslash at the end of the text gives '\0' here, which matches neither escape
        // and is refused.
        const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        if (next == 'n') text += '\n';
        else if (next == '\\') text += '\\';
        else throw ConfigError(file, line, "unknown escape \\" + std::string(1, next) + " (only \\n and \\\\ are known)");
        // Steps over the escaped character, so the second backslash of a pair does not begin
        // another escape: two backslashes and an n give a backslash and an n, not a line break.
        ++i;
    }
    return text;
}

}  // namespace

TextCatalogue TextCatalogue::Parse(std::string_view text, const std::string& file) {
    TextCatalogue catalogue;
    catalogue.file_ = file;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark some editors write
    int line = 0;
    // Without a final '\n' the last line ends at text.size(), and start moves one past it to stop
    // the loop: "a=1\nb=2" has size 7, and start goes 0, 4, 8.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view raw = Trimmed(text.substr(start, end - start));
        // Moved on before the checks below, whose `continue` would otherwise read the same line
        // forever. Blank and comment lines are counted too, so the number matches an editor's.
        start = end + 1;
        ++line;
        if (raw.empty() || raw.front() == '#') continue;
        // The first '=' divides the line, so a text may hold more of them: "a = b = c" gives the
        // key "a" and the text "b = c".
        const std::size_t equals = raw.find('=');
        if (equals == std::string_view::npos) throw ConfigError(file, line, "expected key = text");
        const std::string key(Trimmed(raw.substr(0, equals)));
        if (!IsKey(key))
            throw ConfigError(file, line, "bad key \"" + key + "\" (lower-case letters, digits, '.' and '_')");
        if (const auto seen = catalogue.entries_.find(key); seen != catalogue.entries_.end())
            throw ConfigError(file, line, "key " + key + " is already given on line " + std::to_string(seen->second.line));
        // Trimming comes before unescaping, so a "\n" written at either end of a text survives as
        // a line break. Nothing after the '=' is stored as an empty text.
        catalogue.entries_.emplace(key, Entry{Unescaped(Trimmed(raw.substr(equals + 1)), file, line), line});
    }
    return catalogue;
}

LoadedCatalogue TextCatalogue::Load(const std::string& file) {
    LoadedCatalogue loaded{file, std::nullopt, std::nullopt};
    const std::optional<std::string> text = TextAssets::LoadFile(file);
    if (!text) return loaded;
    try {
        loaded.catalogue = Parse(*text, file);
    } catch (const ConfigError& error) {
        loaded.fault = error;
    }
    return loaded;
}

const std::string* TextCatalogue::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second.text;
}

int TextCatalogue::LineOf(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? 0 : found->second.line;
}

std::vector<std::string> TextCatalogue::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_) keys.push_back(key);
    return keys;
}

std::vector<std::string> TextCatalogue::MissingFrom(const TextCatalogue& other) const {
    std::vector<std::string> missing;
    for (const auto& [key, entry] : entries_)
        if (!other.Find(key)) missing.push_back(key);
    return missing;
}

// N is a single digit: "{7}" gives 7, but "{10}" gives -1, as its third character is not '}'.
int TextCatalogue::PlaceholderAt(std::string_view text, std::size_t at) {
    const bool slot = at + 2 < text.size() && text[at] == '{' && text[at + 1] >= '0' && text[at + 1] <= '9' &&
                      text[at + 2] == '}';
    return slot ? text[at + 1] - '0' : -1;
}

int TextCatalogue::HighestPlaceholder(std::string_view text) {
    int highest = -1;
    // Goes on from the next character, not past the slot: in "{{2}" the brace at 0 gives -1 and
    // the one at 1 gives 2.
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        highest = std::max(highest, PlaceholderAt(text, at));
    return highest;
}

}  // namespace tw
