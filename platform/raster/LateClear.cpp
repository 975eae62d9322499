/*
 * Fills a picture with its clear colour piece by piece: Begin gives each row one waiting run, Take
 * shrinks it as drawing arrives, and Settle fills what remains.
 */
#include "platform/raster/LateClear.h"

#include <algorithm>

#include "platform/raster/SoftwareRaster.h"

namespace tw {

void LateClear::Begin(std::uint32_t* pixels, int pitch, int width, int height, std::uint32_t colour) {
    pixels_ = pixels;
    pitch_ = pitch;
    colour_ = colour;
    runs_.assign(static_cast<std::size_t>(std::max(height, 0)), Run{0, width});
    waiting_ = width > 0 && height > 0;
}

void LateClear::Take(int y, int from, int to, bool blended) {
    Run& run = runs_[static_cast<std::size_t>(y)];
    const int start = std::max(run.from, from), end = std::min(run.to, to);
    if (blended) Fill(y, start, end);
    if (start == run.from) {
        run.from = end;
    } else if (end == run.to) {
        run.to = start;
    } else {
        // Say a row waits over [0, 100) and [40, 60) is covered: neither edge matches, so 0 to 40
        // is cleared now and [60, 100) goes on waiting.
        Fill(y, run.from, start);
        run.from = end;
    }
}

void LateClear::Fill(int y, int from, int to) const {
    SoftwareRaster::Fill({pixels_, pitch_, from, y, to - from, 1}, colour_);
}

void LateClear::Settle() {
    if (!waiting_) return;
    for (std::size_t y = 0; y < runs_.size(); ++y) {
        Run& run = runs_[y];
        if (run.from < run.to) Fill(static_cast<int>(y), run.from, run.to);
        run = Run{};
    }
    waiting_ = false;
}

}  // namespace tw
