#pragma once
// The screen size a layout was last fitted to: a layout that follows the
// screen fits itself again only when the screen's size has changed.

#include "platform/render/Screen.h"

namespace tw {

class FittedSize {
public:
    // Whether the screen's size is no longer the one taken last.
    bool Stale() const { return width_ != Screen::width() || height_ != Screen::height(); }
    // Takes the screen's size as the one fitted to.
    void Take() {
        width_ = Screen::width();
        height_ = Screen::height();
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0, height_ = 0;
};

}  // namespace tw
