#pragma once
// The size of the screen in pixels and its density. The window or the
// headless --size option sets it; 1280 × 720 until then.

namespace tw {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h);
    // Dots per inch of the display; 0 when unknown.
    static float dpi() { return dpi_; }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 0.f;
};

}  // namespace tw
