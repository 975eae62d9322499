/*
 * Turns a tapped button's name into its slot number; "Button10" already fails the length check.
 */
#include "shops/ShopButton.h"

namespace tw {

int ShopButton::Number(std::string_view name) {
    constexpr std::string_view prefix = "Button";
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return 0;
    const int n = name.back() - '0';
    return n >= 1 && n <= kSlots ? n : 0;
}

}  // namespace tw
