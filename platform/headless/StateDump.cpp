/*
 * Keeps one shared list of named providers, functions that return a value as ready JSON text, and
 * runs them only when a dump or a single value is asked for. Json joins them into one object in
 * the order their keys were first added, while Value runs just the one it needs and strips the
 * quotes of a string. Whatever a provider captures must stay valid until it is replaced or Clear
 * is called.
 */
#include "platform/headless/StateDump.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tw {

std::vector<StateDump::Entry>& StateDump::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void StateDump::Add(const std::string& key, Provider provider) {
    for (Entry& e : Entries())
        if (e.key == key) {
            // A key added again keeps its place and takes the new provider, so the JSON never
            // holds it twice.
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
        json += e.provider();
    }
    return json + "}";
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
        // `out` is written only on a match; an unknown key leaves it as it was.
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

std::string StateDump::Number(double value) {
    if (!std::isfinite(value)) return "null";
    // Short and stable: at most 6 significant decimals, no trailing zeros.
    char text[32];
    // 1234567 becomes 1.23457e+06, and 2.50 becomes 2.5.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

bool DumpValueMatches(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    double a = 0, b = 0;
    const auto ra = std::from_chars(actual.data(), actual.data() + actual.size(), a);
    const auto rb = std::from_chars(expected.data(), expected.data() + expected.size(), b);
    const bool bothNumbers = ra.ec == std::errc{} && ra.ptr == actual.data() + actual.size() &&
                             rb.ec == std::errc{} && rb.ptr == expected.data() + expected.size();
    // The allowance is 1e-6 for expected values up to 1 and grows with them beyond: for 2000000 it
    // is 2. Text that is not wholly a number, such as 12px, matches only when equal.
    return bothNumbers && std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b));
}

}  // namespace tw
