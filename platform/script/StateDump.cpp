/*
 * Keeps an ordered list of keys, each with a function that writes its current value as JSON, and
 * compares such values with what a script expects. Providers run when Json or Value asks, so the
 * result shows the state at that moment. Quote and Number give providers valid JSON text; Value
 * takes the quotes off again before DumpValueMatches compares. The list is shared by the whole
 * program and has no lock.
 */
#include "platform/script/StateDump.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tw {

std::vector<StateDump::Entry>& StateDump::Entries() {
    // Built on first use, so keys may be added even while other static objects are being set up.
    static std::vector<Entry> entries;
    return entries;
}

void StateDump::Add(const std::string& key, Provider provider) {
    // Replacing in place keeps the key's position in the dump and stops it from appearing twice.
    for (Entry& e : Entries())
        if (e.key == key) {
            e.provider = std::move(provider);
            return;
        }
    Entries().push_back({key, std::move(provider)});
}

void StateDump::Clear() { Entries().clear(); }

std::string StateDump::Json() {
    std::string json = "{";
    for (const Entry& e : Entries()) {
        if (json.size() > 1) json += ',';
        json += Quote(e.key);
        json += ':';
        // The provider's text goes in unchecked, so one that returns malformed JSON spoils the
        // whole line.
        json += e.provider();
    }
    return json + "}";
}

bool StateDump::Has(std::string_view key) {
    for (const Entry& e : Entries())
        if (e.key == key) return true;
    return false;
}

bool StateDump::Value(std::string_view key, std::string& out) {
    for (const Entry& e : Entries()) {
        if (e.key != key) continue;
        std::string json = e.provider();
        if (json.size() >= 2 && json.front() == '"') {  // unquote; the escapes we write are \" \\ and \u00XX
            std::string plain;
            for (std::size_t i = 1; i + 1 < json.size(); ++i) {
                if (json[i] == '\\' && i + 2 < json.size()) ++i;
                plain += json[i];
            }
            json = plain;
        }
        out = json;
        return true;
    }
    return false;
}

std::string StateDump::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            quoted += escaped;
        } else {
            quoted += ch;
        }
    }
    return quoted + "\"";
}

namespace {

// Kept generic so a float is written by its own precision: 0.1f gives 0.1, whereas widened to
// double it would give 0.10000000149011612. JSON has no infinity or NaN, hence null.
template <class Decimal>
std::string Shortest(Decimal value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    // to_chars writes no terminator; the end pointer bounds the string.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

bool ReadNumber(const std::string& text, double& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up, so "3 s" is no number.
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

}  // namespace

std::string StateDump::Number(float value) { return Shortest(value); }
std::string StateDump::OneDecimal(double value) { return Number(std::round(value * 10) / 10); }

std::string StateDump::Number(double value) { return Shortest(value); }

const char* ComparisonText(DumpComparison how) {
    switch (how) {
        case DumpComparison::Equal: return "=";
        case DumpComparison::NotEqual: return "!=";
        case DumpComparison::Less: return "<";
        case DumpComparison::LessOrEqual: return "<=";
        case DumpComparison::Greater: return ">";
        case DumpComparison::GreaterOrEqual: return ">=";
    }
    return "=";
}

bool DumpValueMatches(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    double a = 0, b = 0;
    // The tolerance grows with the expected value but never drops below 1e-6: 2000 allows 0.002,
    // 0.5 allows 0.000001. So "3" also matches "3.0".
    return ReadNumber(actual, a) && ReadNumber(expected, b) && std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

bool DumpValueMatches(const std::string& actual, DumpComparison how, const std::string& expected) {
    if (how == DumpComparison::Equal) return DumpValueMatches(actual, expected);
    if (how == DumpComparison::NotEqual) return !DumpValueMatches(actual, expected);
    double a = 0, b = 0;
    // Text or null on either side makes every order comparison false, so `<` and `>=` can both
    // fail.
    if (!ReadNumber(actual, a) || !ReadNumber(expected, b)) return false;
    switch (how) {
        case DumpComparison::Less: return a < b;
        // Shares the tolerance of equality, so 0.3000001 passes as <= 0.3.
        case DumpComparison::LessOrEqual: return a <= b || DumpValueMatches(actual, expected);
        case DumpComparison::Greater: return a > b;
        case DumpComparison::GreaterOrEqual: return a >= b || DumpValueMatches(actual, expected);
        default: return false;
    }
}

}  // namespace tw
