/*
 * Pins the math helpers' edge rules. Power has fixed results for zero and negative bases and an
 * error for a fractional power of a negative base. ArcSin gives the inverse cosine and snaps
 * inputs near 1 and near 0. IntPower takes its arguments in an unusual order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/Error.h"
#include "model/MathUtil.h"

namespace vorla {
namespace {

TEST(Power, FollowsItsRulesForZeroAndNegativeBases) {
    EXPECT_EQ(Power(0, 0), 1.0);
    EXPECT_EQ(Power(0, -2), 0.0);
    EXPECT_NEAR(Power(-8, 3), -512.0, 1e-9);
    EXPECT_NEAR(Power(-2, 2), 4.0, 1e-12);
    EXPECT_NEAR(Power(2, 0.5), std::sqrt(2.0), 1e-15);
    try {
        Power(-8, 1.0 / 3.0);
        FAIL() << "no error raised";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Error in x^y with x negative and y not an integer");
    }
}

TEST(ArcSin, IsTheInverseCosine) {
    EXPECT_NEAR(ArcSin(0.5), std::numbers::pi / 3, 1e-12);
    EXPECT_NEAR(ArcSin(-0.5), 2 * std::numbers::pi / 3, 1e-12);
    EXPECT_EQ(ArcSin(1.0000005), 0.0);
    EXPECT_EQ(ArcSin(0.0000005), std::numbers::pi / 2);
    EXPECT_THROW(ArcSin(1.01), Error);
}

TEST(IntPower, MultipliesFromOne) {
    // The count comes first and the base second: 2 multiplied into 1 three times gives 8, while
    // counts 0 and -2 multiply nothing and leave 1.
    EXPECT_EQ(IntPower(3, 2.0), 8.0);
    EXPECT_EQ(IntPower(0, 5.0), 1.0);
    EXPECT_EQ(IntPower(-2, 5.0), 1.0);
}

}  // namespace
}  // namespace vorla
