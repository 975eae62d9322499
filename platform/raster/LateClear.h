#pragma once
// A picture's clear put off until drawing meets its pixels. A battle's ground
// covers the whole screen with opaque triangles straight after the clear, so
// clearing first would write every pixel twice; put off, the clear writes
// only what nothing covers.
//
// Each row keeps the run of pixels [from, to) the clear has not reached yet.
// Drawing that covers pixels with opaque colour takes them off the run;
// drawing that blends over pixels clears them first; Settle clears whatever
// is left, before anything else reads or draws the picture. A run is one
// span, so a cover in its middle clears the part to its left.

#include <cstdint>
#include <vector>

namespace tw {

class LateClear {
public:
    // Every pixel of the picture waits to be cleared to `colour`.
    void Begin(std::uint32_t* pixels, int pitch, int width, int height, std::uint32_t colour);
    // Pixels [from, to) of row y are about to be drawn over in opaque colour.
    void Cover(int y, int from, int to) {
        if (waiting_ && Waits(y, from, to)) Take(y, from, to, false);
    }
    // Pixels [from, to) of row y are about to be blended over: they hold the clear's colour first.
    void Blend(int y, int from, int to) {
        if (waiting_ && Waits(y, from, to)) Take(y, from, to, true);
    }
    // Clears every pixel still waiting.
    void Settle();

private:
    struct Run {
        int from = 0, to = 0;
    };

    bool Waits(int y, int from, int to) const {
        const Run& run = runs_[static_cast<std::size_t>(y)];
        return from < run.to && run.from < to;
    }
    void Take(int y, int from, int to, bool blended);
    void Fill(int y, int from, int to) const;

    std::vector<Run> runs_;  // by row
    std::uint32_t* pixels_ = nullptr;
    int pitch_ = 0;
    std::uint32_t colour_ = 0;
    bool waiting_ = false;  // some run is not empty
};

}  // namespace tw
