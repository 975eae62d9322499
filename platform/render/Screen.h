#pragma once
// The size of the screen in pixels and its density. The window or the
// headless --size option sets it; 1280 × 720 until then. The safe area is
// what a phone's notch and rounded corners leave clear: the pixels each
// side keeps free (the web page tells them; none elsewhere).

namespace tw {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h);
    // Dots per inch of the display; 0 when unknown.
    static float dpi() { return dpi_; }
    static void SetDpi(float dpi) { dpi_ = dpi; }

    struct Insets {
        int left, top, right, bottom;
    };
    static const Insets& safeArea() { return safeArea_; }
    // Negative sides count as none, and no side takes more than a third of the screen.
    static void SetSafeArea(int left, int top, int right, int bottom);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 0.f;
    static inline Insets safeArea_{};
};

}  // namespace tw
