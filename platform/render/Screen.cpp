#include "platform/render/Screen.h"

#include <algorithm>

namespace tw {

// A zero-sized window (minimised) would make every projection divide by zero.
void Screen::SetSize(int w, int h) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
}

}  // namespace tw
