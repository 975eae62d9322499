#pragma once
// Component-wise closeness of two points or directions.

#include <gtest/gtest.h>

#include "platform/core/Vec.h"

namespace tw::test {

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tw::test
