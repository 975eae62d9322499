// Drawing in software: the fast blends hold to the plain ones bit for bit,
// and triangles cover exactly the pixels whose centres they hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/raster/PixelBlend.h"
#include "platform/raster/SoftwareRaster.h"

namespace tw {
namespace {

// Pixels 8 to 15 are the run made opaque and 16 to 23 the run made clear, and the pattern repeats
// after 40. The others are left to chance.
std::vector<std::uint32_t> RandomPixels(std::mt19937& random, int count) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t& p = pixels[i];
        p = random();
        // Plenty of the alphas that take shortcuts, one by one and in whole runs of eight.
        const std::size_t run = i / 8 % 5;
        // The clear test comes second and sees p as this line left it, so a multiple of 11 ends up
        // clear even in the opaque run. Alpha alone changes, so clear pixels keep their colour
        // bits and show up a path that wrongly mixes them in.
        if (p % 7 == 0 || run == 1) p |= 0xff000000u;
        if (p % 11 == 0 || run == 2) p &= 0x00ffffffu;
    }
    return pixels;
}

TEST(PixelBlend, EveryPathGivesThePlainPathsPixels) {
    std::mt19937 random(7);
    constexpr std::uint32_t kGuard = 0x12345678u;
    // Lengths below, at and just past multiples of eight, so full groups and leftovers both run;
    // 1001 is 125 groups and one more. Zero must change nothing.
    for (const int count : {0, 1, 3, 7, 8, 9, 13, 31, 64, 1001}) {
        const auto src = RandomPixels(random, count);
        auto dst = RandomPixels(random, count);
        // Pixels past the row, which no path may touch.
        dst.insert(dst.end(), 8, kGuard);
        const std::uint32_t colour = random(), tint = random() | 0x80000000u;
        // Both copies carry the eight guard pixels and are compared whole, so a fast path writing
        // past count is caught as well.
        auto fast = dst, plain = dst;
        PixelBlend::RowOver(fast.data(), src.data(), count);
        PixelBlend::RowOverPlain(plain.data(), src.data(), count);
        EXPECT_EQ(fast, plain) << "row over, " << count << " pixels";
        // Blending writes into its destination, so both copies go back to the same start before
        // the next pair.
        fast = plain = dst;
        PixelBlend::ColourOver(fast.data(), colour, count);
        PixelBlend::ColourOverPlain(plain.data(), colour, count);
        EXPECT_EQ(fast, plain) << "colour over, " << count << " pixels";
        fast = plain = dst;
        PixelBlend::TintedRowOver(fast.data(), src.data(), tint, count);
        PixelBlend::TintedRowOverPlain(plain.data(), src.data(), tint, count);
        EXPECT_EQ(fast, plain) << "tinted row over, " << count << " pixels";
    }
    // A note, not a failure: on such a processor the comparisons above say nothing about vector
    // code.
    if (!PixelBlend::vectorised()) GTEST_LOG_(INFO) << "this processor runs the plain path only";
}

// Every source alpha and channel over every destination channel, for a row of pictures and for one colour.
TEST(PixelBlend, EveryValueBlendsAsThePlainPathDoes) {
    // Packs alpha and three channels that follow v differently, so no two channels of a pixel are
    // equal and mixed-up ones would show: v = 0 gives 0, 255 and 0x5a. As v runs from 0 to 255
    // each channel takes all 256 values.
    const auto pixel = [](std::uint32_t a, std::uint32_t v) { return a << 24 | v << 16 | (255 - v) << 8 | (v ^ 0x5a); };
    std::vector<std::uint32_t> src(256), under(256), fast(256), plain(256);
    for (std::uint32_t d = 0; d < 256; ++d) under[d] = pixel(d, d);
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t s = 0; s < 256; ++s) src[s] = pixel(a, s);
        for (std::uint32_t d = 0; d < 256; ++d) {
            // Here one destination meets a row of all 256 sources; the loop further down turns it
            // round, since the colour blend takes a single source against a row of destinations.
            fast.assign(256, under[d]);
            plain = fast;
            PixelBlend::RowOver(fast.data(), src.data(), 256);
            PixelBlend::RowOverPlain(plain.data(), src.data(), 256);
            ASSERT_EQ(fast, plain) << "row over, alpha " << a << ", destination " << d;
        }
        for (std::uint32_t s = 0; s < 256; ++s) {
            fast = plain = under;
            PixelBlend::ColourOver(fast.data(), src[s], 256);
            PixelBlend::ColourOverPlain(plain.data(), src[s], 256);
            ASSERT_EQ(fast, plain) << "colour over, alpha " << a << ", source " << s;
        }
    }
}

TEST(SoftwareRaster, SamplingEightAtATimeGivesThePlainPathsTexels) {
    std::mt19937 random(11);
    // Starts and steps reach far outside an image of at most 64 by 64, in both directions, so
    // clamping and wrapping are both tried beyond the edges.
    std::uniform_real_distribution<float> place(-40.f, 80.f), step(-3.f, 3.f);
    for (const bool wrap : {false, true})
        for (int round = 0; round < 200; ++round) {
            const int w = 1 + static_cast<int>(random() % 64), h = 1 + static_cast<int>(random() % 64);
            const auto texels = RandomPixels(random, w * h);
            const SoftwareRaster::Image image{texels.data(), w, h, wrap};
            const int count = static_cast<int>(random() % 70);
            const float u0 = place(random), v0 = place(random), du = step(random), dv = step(random);
            std::vector<std::uint32_t> fast(static_cast<std::size_t>(count)), plain(static_cast<std::size_t>(count));
            SoftwareRaster::SampleRow(image, u0, v0, du, dv, count, fast.data());
            SoftwareRaster::SampleRowPlain(image, u0, v0, du, dv, count, plain.data());
            ASSERT_EQ(fast, plain) << (wrap ? "wrapping" : "clamped") << ", round " << round;
        }
}

TEST(PixelBlend, OverMixesByTheSourcesAlpha) {
    struct Case {
        std::uint32_t dst, src, expected;
    };
    // In the half white case 255 x 128 / 255 gives 0x80 in the colour, while alpha is 128 + 127 =
    // 255. Over a clear pixel the red comes out as 0x80 too: the result holds colour already
    // multiplied by its alpha.
    for (const Case& c : std::vector<Case>{{0xff000000u, 0xffffffffu, 0xffffffffu},   // opaque: the source
                                           {0xff102030u, 0x00ffffffu, 0xff102030u},   // clear: the destination
                                           {0xff000000u, 0x80ffffffu, 0xff808080u},   // half white over black
                                           {0x00000000u, 0x80ff0000u, 0x80800000u}})  // the alpha goes over too
        EXPECT_EQ(PixelBlend::Over(c.dst, c.src), c.expected) << std::hex << c.src << " over " << c.dst;
    EXPECT_EQ(PixelBlend::Modulate(0xffff8000u, 0x80ffffffu), 0x80ff8000u);
}

struct Picture {
    static constexpr int kSize = 64;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSize * kSize, 0xff000000u);
    // A view into this picture's own pixels with the clip set to the whole of it, so it must not
    // outlive the picture.
    SoftwareRaster::Target Target() { return {pixels.data(), kSize, 0, 0, kSize, kSize}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kSize + x)]; }
};

// Whether the centre of pixel (x, y) is inside the triangle by the top-left rule, tested the slow way.
bool Covers(const SoftwareRaster::Vertex t[3], int x, int y) {
    // Twice the signed area of a, b and p: its sign tells on which side of the edge p lies. With y
    // running down, a positive area for the triangle means clockwise corners, as in (0, 0), (1,
    // 0), (0, 1).
    const auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const float area = edge(t[0].x, t[0].y, t[1].x, t[1].y, t[2].x, t[2].y);
    if (area == 0) return false;
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    for (int i = 0; i < 3; ++i) {
        const SoftwareRaster::Vertex& a = t[i];
        const SoftwareRaster::Vertex& b = t[(i + 1) % 3];
        const float e = edge(a.x, a.y, b.x, b.y, px, py) * (area > 0 ? 1.f : -1.f);
        if (e < 0) return false;
        // Corners are whole numbers and centres lie on halves, so these small products are exact
        // in a float and comparing with zero needs no tolerance.
        if (e == 0) {
            const bool clockwise = area > 0;
            // Clockwise, a top edge runs right and a left edge runs up; the other winding reverses
            // both. Two triangles on either side of an edge walk it in opposite directions, so one
            // of them owns the centres on it.
            const bool topLeft = clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
            if (!topLeft) return false;
        }
    }
    return true;
}

TEST(SoftwareRaster, TrianglesCoverThePixelsWhoseCentresTheyHoldAndSharedEdgesOnce) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> corner(-10, 74);
    for (int round = 0; round < 200; ++round) {
        // Whole-pixel corners, as the renderer's rule takes them; two triangles sharing an edge.
        const float ax = static_cast<float>(corner(random)), ay = static_cast<float>(corner(random));
        const float bx = static_cast<float>(corner(random)), by = static_cast<float>(corner(random));
        const float cx = static_cast<float>(corner(random)), cy = static_cast<float>(corner(random));
        const float dx = static_cast<float>(corner(random)), dy = static_cast<float>(corner(random));
        const SoftwareRaster::Vertex first[3] = {{ax, ay, 0xff202020u, 0, 0}, {bx, by, 0xff202020u, 0, 0}, {cx, cy, 0xff202020u, 0, 0}};
        // Shares the edge from a to c with the first triangle. Both are checked against Covers on
        // pictures of their own.
        const SoftwareRaster::Vertex second[3] = {{ax, ay, 0x80404040u, 0, 0}, {cx, cy, 0x80404040u, 0, 0}, {dx, dy, 0x80404040u, 0, 0}};
        Picture opaque, blended;
        SoftwareRaster::FillOpaque(opaque.Target(), first);
        // A pixel filled twice within one call would come out as more than two layers and fail
        // below.
        SoftwareRaster::DrawOver(blended.Target(), second, nullptr);
        SoftwareRaster::DrawOver(blended.Target(), second, nullptr);
        for (int y = 0; y < Picture::kSize; ++y)
            for (int x = 0; x < Picture::kSize; ++x) {
                ASSERT_EQ(opaque.At(x, y) == 0xff202020u, Covers(first, x, y)) << "round " << round << " at " << x << "," << y;
                // Drawn twice over black: two layers where it covers, none elsewhere.
                const std::uint32_t twice = PixelBlend::Over(PixelBlend::Over(0xff000000u, 0x80404040u), 0x80404040u);
                ASSERT_EQ(blended.At(x, y), Covers(second, x, y) ? twice : 0xff000000u) << "round " << round << " at " << x << "," << y;
            }
    }
}

TEST(SoftwareRaster, TexturedTrianglesSampleAtPixelCentresAndTint) {
    // A 4 x 4 image of four colours, one a quadrant, drawn over 8 x 8 pixels in two triangles.
    std::vector<std::uint32_t> texels(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texels[static_cast<std::size_t>(y * 4 + x)] = (y < 2 ? (x < 2 ? 0xffff0000u : 0xff00ff00u) : (x < 2 ? 0xff0000ffu : 0xffffffffu));
    const SoftwareRaster::Image image{texels.data(), 4, 4, false};
    const std::uint32_t tint = 0xff808080u;
    const SoftwareRaster::Vertex q[4] = {{8, 8, tint, 0, 0}, {16, 8, tint, 1, 0}, {16, 16, tint, 1, 1}, {8, 16, tint, 0, 1}};
    const SoftwareRaster::Vertex a[3] = {q[0], q[1], q[2]}, b[3] = {q[0], q[2], q[3]};
    Picture picture;
    SoftwareRaster::DrawOver(picture.Target(), a, &image);
    SoftwareRaster::DrawOver(picture.Target(), b, &image);
    // The centre (9.5, 9.5) maps to 1.5 / 8 x 4 = 0.75, so texel 0; x = 14 maps to 3.25, texel 3.
    // (9, 9) and (14, 14) have centres on the shared diagonal, so a gap there would show.
    EXPECT_EQ(picture.At(9, 9), PixelBlend::Modulate(0xffff0000u, tint));
    EXPECT_EQ(picture.At(14, 9), PixelBlend::Modulate(0xff00ff00u, tint));
    EXPECT_EQ(picture.At(9, 14), PixelBlend::Modulate(0xff0000ffu, tint));
    EXPECT_EQ(picture.At(14, 14), PixelBlend::Modulate(0xffffffffu, tint));
    EXPECT_EQ(picture.At(7, 9), 0xff000000u) << "outside stays as it was";
    EXPECT_EQ(picture.At(16, 16), 0xff000000u) << "the right and bottom edges are not the rectangle's";
}

TEST(SoftwareRaster, AnImageIsBlendedInsideTheClipOnly) {
    const std::vector<std::uint32_t> white(10 * 10, 0x80ffffffu);
    Picture picture;
    SoftwareRaster::Target target = picture.Target();
    // The clip takes pixels 5 to 14 and the image covers 0 to 9, so 5 to 9 is drawn. (4, 4) fails
    // on the clip and (10, 10) on the image.
    target.clipX = 5, target.clipY = 5, target.clipW = 10, target.clipH = 10;
    SoftwareRaster::ImageOver(target, 0, 0, {white.data(), 10, 10, false}, 0xffffffffu);
    EXPECT_EQ(picture.At(4, 4), 0xff000000u);
    EXPECT_EQ(picture.At(5, 5), PixelBlend::Over(0xff000000u, 0x80ffffffu));
    EXPECT_EQ(picture.At(9, 9), PixelBlend::Over(0xff000000u, 0x80ffffffu));
    EXPECT_EQ(picture.At(10, 10), 0xff000000u);
}

TEST(SoftwareRaster, AnImageOfOneColourARowDrawsAsTheImageDoes) {
    std::mt19937 random(5);
    constexpr int kWide = 40, kHigh = 30;
    std::vector<std::uint32_t> image(kWide * kHigh);
    for (int row = 0; row < kHigh; ++row) {
        // Clear and solid rows among the rest.
        const std::uint32_t colour = row == 3 ? 0x00ff0000u : row == 4 ? 0xff00ff00u : static_cast<std::uint32_t>(random());
        std::fill_n(image.begin() + row * kWide, kWide, colour);
    }
    for (const std::uint32_t tint : {0xffffffffu, 0x80ff4020u}) {
        Picture byImage, byRows;
        for (Picture* p : {&byImage, &byRows})
            for (std::size_t i = 0; i < p->pixels.size(); ++i) p->pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
        SoftwareRaster::Target a = byImage.Target(), b = byRows.Target();
        a.clipX = b.clipX = 3, a.clipY = b.clipY = 2, a.clipW = b.clipW = 50, a.clipH = b.clipH = 40;
        SoftwareRaster::ImageOver(a, -5, 10, {image.data(), kWide, kHigh, false}, tint);
        // Takes the same image, but may rely on every row being one colour, as built above. The
        // left edge at -5 lies beyond the clip's 3, so both calls must drop the first eight
        // columns.
        SoftwareRaster::RowColoursOver(b, -5, 10, {image.data(), kWide, kHigh, false}, tint);
        EXPECT_EQ(byImage.pixels, byRows.pixels) << std::hex << tint;
    }
}

// Opaque and blended triangles and images, some over the edges and some clipped, over what the
// last frame left: a clear put off till drawing meets it leaves the same picture as one made first.
TEST(SoftwareRaster, AClearPutOffLeavesThePictureOfAClearMadeFirst) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-20.f, 84.f);
    const auto sprite = RandomPixels(random, 16 * 16);
    constexpr std::uint32_t kClear = 0xff203040u;
    for (int round = 0; round < 60; ++round) {
        Picture first, late;
        // Both pictures start with the same leftovers, so a pixel the late clear forgets keeps a
        // value that differs from the cleared one.
        for (std::size_t i = 0; i < first.pixels.size(); ++i) first.pixels[i] = late.pixels[i] = static_cast<std::uint32_t>(random());
        SoftwareRaster::Fill(first.Target(), kClear);
        LateClear clear;
        clear.Begin(late.pixels.data(), Picture::kSize, Picture::kSize, Picture::kSize, kClear);
        for (int draw = 0; draw < 6; ++draw) {
            SoftwareRaster::Target a = first.Target(), b = late.Target();
            // Ties the target to the pending clear. Target() makes a new target without it, so it
            // is set for each draw; otherwise the shapes would blend with leftovers.
            b.late = &clear;
            if (random() % 3 == 0) a.clipX = b.clipX = 10, a.clipW = b.clipW = 30;
            const std::uint32_t colour = random() % 2 ? random() | 0xff000000u : random();
            // Made once and used for both pictures, since a second call would draw other random
            // numbers.
            const SoftwareRaster::Vertex tri[3] = {{place(random), place(random), colour, 0, 0},
                                                   {place(random), place(random), colour, 1, 0},
                                                   {place(random), place(random), colour, 0, 1}};
            switch (random() % 3) {
            case 0:
                SoftwareRaster::FillOpaque(a, tri);
                SoftwareRaster::FillOpaque(b, tri);
                break;
            case 1:
                SoftwareRaster::DrawOver(a, tri, nullptr);
                SoftwareRaster::DrawOver(b, tri, nullptr);
                break;
            default:
                SoftwareRaster::ImageOver(a, static_cast<int>(tri[0].x), static_cast<int>(tri[0].y), {sprite.data(), 16, 16, false}, colour);
                SoftwareRaster::ImageOver(b, static_cast<int>(tri[0].x), static_cast<int>(tri[0].y), {sprite.data(), 16, 16, false}, colour);
            }
        }
        // Clears what no draw has touched; until then those pixels may still hold leftovers, so
        // this must come before the comparison.
        clear.Settle();
        ASSERT_EQ(first.pixels, late.pixels) << "round " << round;
    }
}

}  // namespace
}  // namespace tw
