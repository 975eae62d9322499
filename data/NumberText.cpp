/*
 * Converts between text and numbers with from_chars and to_chars, which ignore the locale, so the
 * decimal point stays "." on every device.
 */
#include "data/NumberText.h"

#include <charconv>
#include <cmath>

namespace tw {

namespace {

// from_chars refuses a leading "+", which hand-written files may carry.
std::string_view WithoutPlus(std::string_view text) {
    // A plus before a minus stays, so "+-5" fails instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<std::int32_t> NumberText::ParseInt(std::string_view text) {
    text = WithoutPlus(text);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12px", from which from_chars would gladly take 12.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    text = WithoutPlus(text);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string NumberText::FormatFloat(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string's length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace tw
