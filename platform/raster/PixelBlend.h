#pragma once
// Blending straight-alpha ARGB pixels onto a picture, as a frame drawn in
// software needs it row by row: `over` puts a source over the destination
// (d = s·a + d·(1 − a), for the colour and the alpha alike), rounded the same
// way on every path. Where the processor has AVX2 the rows go eight pixels
// at a time; the plain path serves every other machine and the web build, and
// both give the same pixels, bit for bit.

#include <cstdint>

namespace tw {

class PixelBlend {
public:
    // Row of `count` source pixels over as many destination pixels.
    static void RowOver(std::uint32_t* dst, const std::uint32_t* src, int count);
    // One colour over `count` destination pixels.
    static void ColourOver(std::uint32_t* dst, std::uint32_t colour, int count);
    // Each source pixel modulated by `tint` (see Modulate), then over the destination.
    static void TintedRowOver(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t tint, int count);

    // The plain paths, whatever the processor (tests hold the fast ones to them).
    static void RowOverPlain(std::uint32_t* dst, const std::uint32_t* src, int count);
    static void ColourOverPlain(std::uint32_t* dst, std::uint32_t colour, int count);
    static void TintedRowOverPlain(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t tint, int count);
    // One pixel over another.
    static std::uint32_t Over(std::uint32_t dst, std::uint32_t src);
    // Each channel of `pixel` times the same channel of `tint`, over 255, rounded.
    static std::uint32_t Modulate(std::uint32_t pixel, std::uint32_t tint);
    // Whether the eight-at-a-time path runs on this processor.
    static bool vectorised();
};

}  // namespace tw
