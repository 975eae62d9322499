#pragma once
// The state dump of the headless runner: one line of JSON whose keys are
// stable (docs/headless.md lists them). Subsystems add their keys once; the dump
// asks each for its current value.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class StateDump {
public:
    // A provider returns its value already written as JSON.
    using Provider = std::function<std::string()>;

    // Adds a key at the end, or replaces the provider of a key that exists.
    static void Add(const std::string& key, Provider provider);
    static void Clear();
    static std::string Json();
    // The value of one key as the scripts compare it: strings without quotes,
    // numbers and objects as written; empty when the key does not exist.
    static bool Value(std::string_view key, std::string& out);
    static bool Has(std::string_view key);

    static std::string Quote(std::string_view text);
    // Whole numbers exactly; decimals in the shortest text that reads back to
    // the same value of their own type; what is no finite number as null.
    template <std::integral Whole>
    static std::string Number(Whole value) {
        return std::to_string(value);
    }
    static std::string Number(float value);
    static std::string Number(double value);
    // A number rounded to one decimal, for positions and speeds.
    static std::string OneDecimal(double value);

private:
    struct Entry {
        std::string key;
        Provider provider;
    };
    static std::vector<Entry>& Entries();
};

// How a script compares a dumped value: KEY=V, KEY!=V, KEY<V, KEY<=V, KEY>V, KEY>=V.
enum class DumpComparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// The operator as a script writes it.
const char* ComparisonText(DumpComparison how);
// True when a dumped value matches what a script expects; numbers compare by value.
bool DumpValueMatches(const std::string& actual, const std::string& expected);
// True when a dumped value stands in that relation to the expected one; the
// order comparisons hold only between numbers.
bool DumpValueMatches(const std::string& actual, DumpComparison how, const std::string& expected);

}  // namespace tw
