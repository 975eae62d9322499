#pragma once
// Numbers as the data files spell them: decimal integers, and floats with "."
// as the decimal point. The whole text must be the number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

class NumberText {
public:
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    // Finite values only: "inf" and "nan" are not balance values.
    static std::optional<float> ParseFloat(std::string_view text);
    // The shortest text that reads back to the same float ("1", "0.5").
    static std::string FormatFloat(float value);
};

}  // namespace tw
