#include "platform/raster/SoftwareRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <optional>

#include "platform/raster/Avx2.h"
#include "platform/raster/PixelBlend.h"

namespace tw {

namespace {

// A corner of a triangle in half pixels, as SDL's software renderer places
// it: cut to a whole pixel, doubled so that pixel centres fall on odd values.
struct HalfPixel {
    std::int64_t x, y;
};

// Beyond anything a camera projects; keeps the 64-bit sums below clear of overflow.
constexpr float kFarOffScreen = 1 << 26;

HalfPixel ToHalfPixel(float x, float y) {
    const auto cut = [](float v) { return static_cast<std::int64_t>(std::clamp(v, -kFarOffScreen, kFarOffScreen)) * 2; };
    return {cut(x), cut(y)};
}

// Which side of a → b the point c lies on, times twice the triangle's area.
std::int64_t Cross(const HalfPixel& a, const HalfPixel& b, const HalfPixel& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A pixel on an edge belongs to the triangle only on its top and left edges,
// so that triangles sharing an edge draw its pixels once.
bool TopLeft(const HalfPixel& a, const HalfPixel& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

// One edge of a triangle walked down its rows. The centre of pixel (x, y) is
// inside the edge while stepX x + origin + stepY y >= 0; on each row that
// puts a first pixel (an edge on the left) or a last one (on the right).
// The bound floor((origin + stepY y) / |stepX|) is carried from row to row
// as quotient and remainder, so no row needs a division.
class EdgeWalk {
public:
    EdgeWalk(const HalfPixel& a, const HalfPixel& b, bool clockwise, std::int64_t firstRow) {
        const std::int64_t sign = clockwise ? 1 : -1, dx = b.x - a.x, dy = b.y - a.y;
        const std::int64_t stepX = -2 * dy * sign, stepY = 2 * dx * sign;
        const std::int64_t origin = (dx * (1 - a.y) - dy * (1 - a.x)) * sign - (TopLeft(a, b, clockwise) ? 0 : 1);
        side_ = stepX > 0 ? 1 : stepX < 0 ? -1 : 0;
        divisor_ = side_ ? std::abs(stepX) : 1;
        const std::int64_t atRow = origin + stepY * firstRow;
        quotient_ = FloorDiv(atRow, divisor_);
        remainder_ = atRow - quotient_ * divisor_;
        quotientStep_ = FloorDiv(stepY, divisor_);
        remainderStep_ = stepY - quotientStep_ * divisor_;
    }

    // Whether the edge bounds its rows on the left (entering the triangle) rather than on the right.
    bool left() const { return side_ > 0; }
    // On the current row: the first pixel inside, for a left edge; one past the last, for a right one.
    std::int64_t Bound() const { return side_ > 0 ? -quotient_ : quotient_ + 1; }

    void NextRow() {
        quotient_ += quotientStep_;
        remainder_ += remainderStep_;
        if (remainder_ >= divisor_) remainder_ -= divisor_, ++quotient_;
    }

private:
    int side_;
    std::int64_t divisor_, quotient_, remainder_, quotientStep_, remainderStep_;
};

// Calls span(y, from, to) for each row of the triangle's pixels inside the target's clip.
//
// Pixel centres lie halfway between the rows of the corners, so each row crosses exactly two edges,
// one where it enters the triangle and one where it leaves; the third edge cannot cut it. Between
// the corners' rows the same two edges bound every row, and only they are walked.
template <class Span>
void ForEachSpan(const SoftwareRaster::Target& t, const SoftwareRaster::Vertex tri[3], Span span) {
    const HalfPixel p[3] = {ToHalfPixel(tri[0].x, tri[0].y), ToHalfPixel(tri[1].x, tri[1].y),
                            ToHalfPixel(tri[2].x, tri[2].y)};
    const std::int64_t area = Cross(p[0], p[1], p[2]);
    if (area == 0) return;
    const bool clockwise = area > 0;
    // The corners' bounding box, right and bottom edges excluded, within the clip.
    const std::int64_t x0 = std::max<std::int64_t>(std::min({p[0].x, p[1].x, p[2].x}) / 2, t.clipX);
    const std::int64_t x1 = std::min<std::int64_t>(std::max({p[0].x, p[1].x, p[2].x}) / 2, t.clipX + t.clipW);
    const std::int64_t y0 = std::max<std::int64_t>(std::min({p[0].y, p[1].y, p[2].y}) / 2, t.clipY);
    const std::int64_t y1 = std::min<std::int64_t>(std::max({p[0].y, p[1].y, p[2].y}) / 2, t.clipY + t.clipH);
    if (x0 >= x1 || y0 >= y1) return;
    // The corners' rows, top to bottom, cut the triangle into at most two pieces.
    std::int64_t rows[3] = {p[0].y / 2, p[1].y / 2, p[2].y / 2};
    std::sort(rows, rows + 3);
    const int ends[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (int piece = 0; piece < 2; ++piece) {
        const std::int64_t top = std::max(rows[piece], y0), bottom = std::min(rows[piece + 1], y1);
        if (top >= bottom) continue;
        // The two edges whose rows hold the piece's; an edge spans rows [upper corner, lower corner).
        std::optional<EdgeWalk> left, right;
        for (const auto& [a, b] : ends) {
            if (std::min(p[a].y, p[b].y) / 2 > top || std::max(p[a].y, p[b].y) / 2 < bottom) continue;
            const EdgeWalk edge(p[a], p[b], clockwise, top);
            (edge.left() ? left : right) = edge;
        }
        for (std::int64_t y = top; y < bottom; ++y) {
            const std::int64_t from = std::max(x0, left->Bound()), to = std::min(x1, right->Bound());
            left->NextRow();
            right->NextRow();
            if (from < to) span(static_cast<int>(y), static_cast<int>(from), static_cast<int>(to));
        }
    }
}

std::uint32_t* Row(const SoftwareRaster::Target& t, int y) { return t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch; }

// Row y, about to be covered over [from, to) in opaque colour, or blended over there: a clear put
// off still waiting under a blend lands first.
std::uint32_t* RowToCover(const SoftwareRaster::Target& t, int y, int from, int to) {
    if (t.late) t.late->Cover(y, from, to);
    return Row(t, y);
}
std::uint32_t* RowToBlend(const SoftwareRaster::Target& t, int y, int from, int to) {
    if (t.late) t.late->Blend(y, from, to);
    return Row(t, y);
}

// The part of a w × h rectangle at (x, y) inside the target's clip: columns [x0, x1), rows [y0, y1).
struct Visible {
    int x0, x1, y0, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};
Visible VisibleOf(const SoftwareRaster::Target& t, int x, int y, int w, int h) {
    return {std::max(x, t.clipX), std::min(x + w, t.clipX + t.clipW), std::max(y, t.clipY), std::min(y + h, t.clipY + t.clipH)};
}

void FillRow(std::uint32_t* row, int from, int to, std::uint32_t pixel) {
    // The C library's fill of 32-bit values is the quickest on long rows; short ones are not worth its call.
    constexpr int kLongRow = 32;
    if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
        if (to - from >= kLongRow) {
            wmemset(reinterpret_cast<wchar_t*>(row + from), static_cast<wchar_t>(pixel), static_cast<std::size_t>(to - from));
            return;
        }
    }
    std::fill(row + from, row + to, pixel);
}

// An attribute of the corners as a plane over the screen: its value at a pixel centre and its steps.
struct Plane {
    float at00, dx, dy;  // the value at (0, 0), per pixel right, per pixel down
    float At(float x, float y) const { return at00 + dx * x + dy * y; }
};

Plane PlaneOf(const SoftwareRaster::Vertex tri[3], float f0, float f1, float f2) {
    const float e1x = tri[1].x - tri[0].x, e1y = tri[1].y - tri[0].y;
    const float e2x = tri[2].x - tri[0].x, e2y = tri[2].y - tri[0].y;
    const float det = e1x * e2y - e2x * e1y;
    if (det == 0) return {f0, 0, 0};
    const float dx = ((f1 - f0) * e2y - (f2 - f0) * e1y) / det;
    const float dy = ((f2 - f0) * e1x - (f1 - f0) * e2x) / det;
    return {f0 - dx * tri[0].x - dy * tri[0].y, dx, dy};
}

float Channel(std::uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xff); }

std::uint32_t Pack(float a, float r, float g, float b) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

int Floor(float x) {
    const int t = static_cast<int>(x);
    return x < static_cast<float>(t) ? t - 1 : t;
}

// A texel coordinate from a position across the image in texels.
int Texel(float coordinate, int size, bool wrap) {
    const int at = Floor(coordinate);
    if (!wrap) return std::clamp(at, 0, size - 1);
    const int in = at % size;
    return in < 0 ? in + size : in;
}

#ifdef TW_HAS_AVX2
// Eight texels at a time for an image that does not wrap, the last few through a lane mask: the same
// sums, floors and clamps as the plain path.
TW_AVX2 void SampleClampedAvx2(const SoftwareRaster::Image& image, float u0, float v0, float du, float dv, int count,
                               std::uint32_t* out) {
    const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 u = _mm256_set1_ps(u0), v = _mm256_set1_ps(v0), stepU = _mm256_set1_ps(du), stepV = _mm256_set1_ps(dv);
    const __m256i zero = _mm256_setzero_si256(), width = _mm256_set1_epi32(image.width);
    const __m256i lastX = _mm256_set1_epi32(image.width - 1), lastY = _mm256_set1_epi32(image.height - 1);
    const auto* texels = reinterpret_cast<const int*>(image.pixels);
    for (int i = 0; i < count; i += 8) {
        const __m256 at = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(i)), lanes);
        const __m256 fu = _mm256_add_ps(u, _mm256_mul_ps(stepU, at)), fv = _mm256_add_ps(v, _mm256_mul_ps(stepV, at));
        const __m256i tx = _mm256_min_epi32(_mm256_max_epi32(_mm256_cvttps_epi32(_mm256_floor_ps(fu)), zero), lastX);
        const __m256i ty = _mm256_min_epi32(_mm256_max_epi32(_mm256_cvttps_epi32(_mm256_floor_ps(fv)), zero), lastY);
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(ty, width), tx);
        auto* to = reinterpret_cast<__m256i*>(out + i);
        if (i + 8 <= count) {
            _mm256_storeu_si256(to, _mm256_i32gather_epi32(texels, index, 4));
            continue;
        }
        const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        _mm256_maskstore_epi32(reinterpret_cast<int*>(to), tail, _mm256_mask_i32gather_epi32(zero, texels, index, tail, 4));
    }
}
#endif

constexpr int kChunk = 256;  // pixels a row buffer holds

}  // namespace

void SoftwareRaster::SampleRowPlain(const Image& image, float u0, float v0, float du, float dv, int count, std::uint32_t* out) {
    for (int i = 0; i < count; ++i) {
        const float at = static_cast<float>(i);
        const int tx = Texel(u0 + du * at, image.width, image.wrap), ty = Texel(v0 + dv * at, image.height, image.wrap);
        out[i] = image.pixels[static_cast<std::ptrdiff_t>(ty) * image.width + tx];
    }
}

void SoftwareRaster::SampleRow(const Image& image, float u0, float v0, float du, float dv, int count, std::uint32_t* out) {
#ifdef TW_HAS_AVX2
    static const bool avx2 = PixelBlend::vectorised();
    // Texel indices stay in 32 bits for any image the game makes.
    if (avx2 && !image.wrap) return SampleClampedAvx2(image, u0, v0, du, dv, count, out);
#endif
    SampleRowPlain(image, u0, v0, du, dv, count, out);
}

void SoftwareRaster::Fill(const Target& target, std::uint32_t pixel) {
    const int from = target.clipX, to = target.clipX + target.clipW;
    for (int y = target.clipY; y < target.clipY + target.clipH; ++y) FillRow(RowToCover(target, y, from, to), from, to, pixel);
}

void SoftwareRaster::FillOpaque(const Target& target, const Vertex triangle[3]) {
    const std::uint32_t pixel = triangle[0].colour | 0xff000000u;
    ForEachSpan(target, triangle, [&](int y, int from, int to) { FillRow(RowToCover(target, y, from, to), from, to, pixel); });
}

void SoftwareRaster::DrawOver(const Target& target, const Vertex tri[3], const Image* image) {
    const bool oneColour = tri[0].colour == tri[1].colour && tri[1].colour == tri[2].colour;
    if (!image && oneColour) {
        ForEachSpan(target, tri, [&](int y, int from, int to) {
            PixelBlend::ColourOver(RowToBlend(target, y, from, to) + from, tri[0].colour, to - from);
        });
        return;
    }
    const Plane u = PlaneOf(tri, tri[0].u, tri[1].u, tri[2].u), v = PlaneOf(tri, tri[0].v, tri[1].v, tri[2].v);
    // Colours that differ from corner to corner are planes too; one colour needs none.
    Plane channels[4];
    if (!oneColour)
        for (int k = 0; k < 4; ++k)
            channels[k] = PlaneOf(tri, Channel(tri[0].colour, 24 - 8 * k), Channel(tri[1].colour, 24 - 8 * k),
                                  Channel(tri[2].colour, 24 - 8 * k));
    std::array<std::uint32_t, kChunk> chunk;
    ForEachSpan(target, tri, [&](int y, int from, int to) {
        std::uint32_t* row = RowToBlend(target, y, from, to);
        const float cy = static_cast<float>(y) + 0.5f;
        for (int start = from; start < to; start += kChunk) {
            const int count = std::min(kChunk, to - start);
            std::uint32_t* dst = row + start;
            const float cx = static_cast<float>(start) + 0.5f;
            // The common case, a textured triangle of one tint, samples the row and blends it tinted in one pass.
            if (image) {
                const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
                SampleRow(*image, u.At(cx, cy) * w, v.At(cx, cy) * h, u.dx * w, v.dx * h, count, chunk.data());
            }
            if (oneColour) {
                PixelBlend::TintedRowOver(dst, chunk.data(), tri[0].colour, count);
                continue;
            }
            for (int i = 0; i < count; ++i) {
                const float x = cx + static_cast<float>(i);
                const std::uint32_t colour = Pack(channels[0].At(x, cy), channels[1].At(x, cy), channels[2].At(x, cy), channels[3].At(x, cy));
                chunk[static_cast<std::size_t>(i)] = image ? PixelBlend::Modulate(chunk[static_cast<std::size_t>(i)], colour) : colour;
            }
            PixelBlend::RowOver(dst, chunk.data(), count);
        }
    });
}

void SoftwareRaster::ImageOver(const Target& target, int x, int y, const Image& image, std::uint32_t tint) {
    const Visible v = VisibleOf(target, x, y, image.width, image.height);
    if (v.Empty()) return;
    for (int row = v.y0; row < v.y1; ++row) {
        const std::uint32_t* src = image.pixels + static_cast<std::ptrdiff_t>(row - y) * image.width + (v.x0 - x);
        PixelBlend::TintedRowOver(RowToBlend(target, row, v.x0, v.x1) + v.x0, src, tint, v.x1 - v.x0);
    }
}

void SoftwareRaster::RowColoursOver(const Target& target, int x, int y, const Image& image, std::uint32_t tint) {
    const Visible v = VisibleOf(target, x, y, image.width, image.height);
    if (v.Empty()) return;
    for (int row = v.y0; row < v.y1; ++row) {
        const std::uint32_t colour = PixelBlend::Modulate(image.pixels[static_cast<std::ptrdiff_t>(row - y) * image.width], tint);
        PixelBlend::ColourOver(RowToBlend(target, row, v.x0, v.x1) + v.x0, colour, v.x1 - v.x0);
    }
}

void SoftwareRaster::StretchOver(const Target& target, int x, int y, int w, int h, const Image& image, int fromX,
                                 int fromY, int fromW, int fromH, std::uint32_t tint) {
    const Visible v = VisibleOf(target, x, y, w, h);
    if (v.Empty() || w <= 0 || h <= 0) return;
    const int x0 = v.x0, x1 = v.x1;
    // Texel steps in 16.16 fixed point, sampled at pixel centres.
    const std::int64_t stepX = (std::int64_t{fromW} << 16) / w;
    std::array<std::uint32_t, kChunk> chunk;
    for (int row = v.y0; row < v.y1; ++row) {
        std::uint32_t* pixels = RowToBlend(target, row, x0, x1);
        const int ty = std::clamp(fromY + static_cast<int>((std::int64_t{2 * (row - y) + 1} * fromH) / (2 * h)), 0, image.height - 1);
        const std::uint32_t* texels = image.pixels + static_cast<std::ptrdiff_t>(ty) * image.width;
        for (int start = x0; start < x1; start += kChunk) {
            const int count = std::min(kChunk, x1 - start);
            std::int64_t at = (std::int64_t{fromX} << 16) + stepX * (start - x) + stepX / 2;
            for (int i = 0; i < count; ++i, at += stepX)
                chunk[static_cast<std::size_t>(i)] = texels[std::clamp(static_cast<int>(at >> 16), 0, image.width - 1)];
            PixelBlend::TintedRowOver(pixels + start, chunk.data(), tint, count);
        }
    }
}

}  // namespace tw
