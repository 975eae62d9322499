#pragma once
// The buy buttons of both shops are named "Button1" … "Button6".

#include <string_view>

namespace tw {

class ShopButton {
public:
    static constexpr int kSlots = 6;

    // The slot number 1 … 6 of a buy button's name; 0 for any other name.
    static int Number(std::string_view name);
};

}  // namespace tw
