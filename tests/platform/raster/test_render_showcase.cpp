// The showcase battle drawn offscreen, compared with the stored picture.
// Run with TW_UPDATE_FIXTURES=1 to store a new reference after a deliberate change.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/input/Input.h"
#include "platform/raster/OffscreenCanvas.h"
#include "test_render_showcase.h"

namespace tw {
namespace {

struct PictureDifference {
    double meanChannel = 0;   // 0 … 255
    double badPixels = 0;     // fraction off by more than 48 levels in a channel
};

// Both pictures must have the same size, since the loops take theirs from the first; the caller
// asserts that beforehand. Alpha is left out.
PictureDifference Compare(const Texture& a, const Texture& b) {
    PictureDifference d;
    double sum = 0;
    long bad = 0;
    const long count = static_cast<long>(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            const float dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
            // Averages the three channels in levels of 0 to 255. A pixel off by 0.3 in red alone
            // adds 25.5 here and is also bad, as 76.5 is over 48.
            sum += (dr + dg + db) * 255.0 / 3.0;
            if (std::max({dr, dg, db}) * 255 > 48) ++bad;
        }
    d.meanChannel = sum / count;
    d.badPixels = static_cast<double>(bad) / count;
    return d;
}

TEST(RenderShowcase, MatchesTheStoredPicture) {
    World world;
    const showcase::Showcase scene = showcase::Build(world);
    // The tween must be started before the steps: five of 0.04 make 0.2 of its 0.4 second
    // duration.
    scene.bannerTween->PlayToEnd();
    for (int i = 0; i < 5; ++i) world.Step(0.04f);  // the banner is half way through its pop

    OffscreenCanvas canvas(1280, 720);
    canvas.Draw(world);
    const std::string reference = std::string(TW_TEST_FIXTURES) + "/showcase.png";
    // The variable's mere presence counts, whatever its value. The new reference is then loaded
    // again below, so an updating run compares the drawing with what it just stored.
    if (std::getenv("TW_UPDATE_FIXTURES")) {
        ASSERT_TRUE(canvas.SavePng(reference));
    }

    const auto expected = OffscreenCanvas::LoadPng(reference);
    ASSERT_NE(expected, nullptr) << "no reference picture at " << reference;
    const auto actual = canvas.Read();
    ASSERT_EQ(actual->width(), expected->width());
    ASSERT_EQ(actual->height(), expected->height());
    const PictureDifference d = Compare(*actual, *expected);
    const std::string written = (std::filesystem::temp_directory_path() / "showcase-actual.png").string();
    // Uses the same limits as the expectations below, so a picture is written just when one of
    // them is about to fail.
    if (d.meanChannel > 1.5 || d.badPixels > 0.004) canvas.SavePng(written);
    EXPECT_LE(d.meanChannel, 1.5) << "picture written to " << written;
    EXPECT_LE(d.badPixels, 0.004) << "picture written to " << written;
}

}  // namespace
}  // namespace tw
