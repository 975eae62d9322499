#pragma once
// The interface's texts in one language, as a translator edits them: a
// UTF-8 file of `key = text` lines, `#` starting a comment line, blank lines
// ignored. Keys are lower-case letters, digits, '.' and '_'; a text may hold
// "\n" (a line break) and {0}, {1}, ... (the figures the game fills in).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigError.h"

namespace tw {

struct LoadedCatalogue;

class TextCatalogue {
public:
    // Throws ConfigError naming the file, the line and the fault: a line with
    // no '=', a bad or repeated key, an unknown escape.
    static TextCatalogue Parse(std::string_view text, const std::string& file);
    // Reads and parses the catalogue `file` of the assets.
    static LoadedCatalogue Load(const std::string& file);

    const std::string& file() const { return file_; }
    // The text of a key, or null when this catalogue has none.
    const std::string* Find(std::string_view key) const;
    // The line a key stands on, 0 when it has none.
    int LineOf(std::string_view key) const;
    std::vector<std::string> Keys() const;
    // The keys of this catalogue that `other` lacks, in key order.
    std::vector<std::string> MissingFrom(const TextCatalogue& other) const;
    // The N of the {N} that starts at `at`, -1 when none does.
    static int PlaceholderAt(std::string_view text, std::size_t at);
    // The highest {N} in a text, -1 when it has none.
    static int HighestPlaceholder(std::string_view text);

private:
    struct Entry {
        std::string text;
        int line = 0;
    };
    std::string file_;
    std::map<std::string, Entry, std::less<>> entries_;
};

// A catalogue file as read from the assets: its catalogue, or the fault that
// keeps it from being one, or neither when the file is missing or unreadable.
struct LoadedCatalogue {
    std::string file;
    std::optional<TextCatalogue> catalogue;
    std::optional<ConfigError> fault;

    bool missing() const { return !catalogue && !fault; }
};

}  // namespace tw
