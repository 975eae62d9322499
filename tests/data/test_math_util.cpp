/*
 * Checks small number helpers: compass headings from a direction, sine and cosine of degrees, and
 * the shuffle of a list. The shuffle tests count outcomes over many runs from a fixed seed, so the
 * share of each order can be held to a narrow band.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "data/MathVek.h"
#include "data/Utils.h"
#include "platform/core/Random.h"

namespace tw {
namespace {

TEST(UtilsGetAngle, IsACompassHeadingCutToTwoDecimals) {
    struct Case {
        float x, y, heading;
    };
    // Cutting and rounding differ here: 359.999 is cut to 359.99, where rounding to two decimals
    // would give 360, outside the range below 360.
    const float nearlyNorth = std::cos(90.001f * 3.1415927f / 180.f);  // a heading of about 359.999
    const Case cases[] = {
        {0, 1, 0},     {1, 0, 90},    {0, -1, 180},  {-1, 0, 270},  {1, 1, 45},
        {-1, 1, 315},  {1, -1, 135},  {0, 0, 90},    {nearlyNorth, 1, 359.99f},
        {-1e-7f, 1, 0},  // rounds to 360 in single precision, which wraps to 0
    };
    for (const Case& c : cases) {
        const float heading = Utils::getAngle(c.x, c.y);
        EXPECT_EQ(heading, c.heading) << "(" << c.x << ", " << c.y << ")";
        EXPECT_LT(heading, 360.f);
    }
    EXPECT_EQ(Utils::getAngle(Vec3(1, 99, 1)), 45.f) << "the height is ignored";
}

TEST(MathVekTrig, TakesDegrees) {
    EXPECT_NEAR(MathVek::Sin(90), 1.f, 1e-6f);
    EXPECT_NEAR(MathVek::Cos(180), -1.f, 1e-6f);
    EXPECT_NEAR(MathVek::Sin(30), 0.5f, 1e-6f);
    EXPECT_NEAR(MathVek::Cos(0), 1.f, 1e-6f);
}

TEST(UtilsShuffle, ShortListsStayAndPairsSwapHalfTheTime) {
    std::vector<int> none;
    std::vector<int> one{7};
    Utils::Shuffle(none);
    Utils::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    Random::Seed(3);
    int swapped = 0;
    constexpr int kRuns = 20000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> pair{1, 2};
        Utils::Shuffle(pair);
        if (pair[0] == 2) ++swapped;
    }
    EXPECT_NEAR(swapped / double(kRuns), 0.5, 0.015);
}

TEST(UtilsShuffle, EveryOrderOfThreeComesUp) {
    Random::Seed(5);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> list{1, 2, 3};
        Utils::Shuffle(list);
        ++seen[list];
    }
    // Three items have 3 * 2 * 1 = 6 orders, so each should come up about 10000 times in 60000;
    // the tolerance of 0.01 allows 600 either way.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count / double(kRuns), 1.0 / 6, 0.01);
}

}  // namespace
}  // namespace tw
