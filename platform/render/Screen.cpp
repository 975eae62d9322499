#include "platform/render/Screen.h"

#include <algorithm>

namespace tw {

// A zero-sized window (minimised) would make every projection divide by zero.
void Screen::SetSize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

void Screen::SetSafeArea(int left, int top, int right, int bottom) {
    const auto keep = [](int side, int size) { return std::clamp(side, 0, size / 3); };
    safeArea_ = {keep(left, width_), keep(top, height_), keep(right, width_), keep(bottom, height_)};
}

}  // namespace tw
