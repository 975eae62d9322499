#pragma once
// Triangles and rectangles drawn straight into a 32-bit ARGB picture, for
// frames drawn in software (offscreen pictures, a window on the software
// renderer). A triangle covers the pixels whose centres it holds, by the
// top-left rule, found row by row as the span between its edges, so its cost
// follows the pixels drawn, not its bounding box. Pixels go over what is
// there through PixelBlend, eight at a time where the processor allows.
//
// Positions are pixels with the origin at the top left, y down; colours are
// straight-alpha ARGB.

#include <cstdint>

#include "platform/raster/LateClear.h"

namespace tw {

class SoftwareRaster {
public:
    struct Target {
        std::uint32_t* pixels;
        int pitch;                 // pixels from one row to the next
        int clipX, clipY, clipW, clipH;  // where drawing may write, inside the picture
        LateClear* late = nullptr;  // the picture's clear, put off till drawing meets its pixels
    };
    struct Image {
        const std::uint32_t* pixels;
        int width, height;
        bool wrap;  // coordinates past the edge repeat the image, else they stop at it
    };
    struct Vertex {
        float x, y;
        std::uint32_t colour;
        float u, v;  // 0 … 1 across the image, v = 0 at its top row
    };

    // The whole clip in one opaque colour.
    static void Fill(const Target& target, std::uint32_t pixel);
    // A plain triangle of one opaque colour.
    static void FillOpaque(const Target& target, const Vertex triangle[3]);
    // Any other triangle: coloured per corner, textured or not, over the picture.
    static void DrawOver(const Target& target, const Vertex triangle[3], const Image* image);
    // The texels under `count` pixel centres of a row by nearest sampling: the i-th at
    // (u0 + du·i, v0 + dv·i) texels. Eight at a time where the processor has AVX2 and the image
    // does not wrap; SampleRowPlain is the same, one at a time, whatever the processor.
    static void SampleRow(const Image& image, float u0, float v0, float du, float dv, int count, std::uint32_t* out);
    static void SampleRowPlain(const Image& image, float u0, float v0, float du, float dv, int count, std::uint32_t* out);

    // An image the size it is drawn, tinted, over the picture at (x, y).
    static void ImageOver(const Target& target, int x, int y, const Image& image, std::uint32_t tint);
    // An image each of whose rows is one colour, drawn as ImageOver draws it, a colour a row.
    static void RowColoursOver(const Target& target, int x, int y, const Image& image, std::uint32_t tint);
    // The part (fromX, fromY, fromW, fromH) of an image stretched over w × h pixels at (x, y) by nearest
    // sampling, tinted, over the picture.
    static void StretchOver(const Target& target, int x, int y, int w, int h, const Image& image, int fromX, int fromY,
                            int fromW, int fromH, std::uint32_t tint);
};

}  // namespace tw
