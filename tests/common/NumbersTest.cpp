/*
 * Checks that numbers are read and written with a point while a comma locale is active, and that
 * doubles are clamped to int.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "support/CommaLocale.h"

namespace quillmark {
namespace {

TEST(Numbers, AreReadAndWrittenTheSameUnderAnyLocale) {
    const test::CommaLocale locale;
    ASSERT_TRUE(locale.isActive());
    // Reading stops at the first character that does not fit, so "1e999" is 1 as an int, while as
    // a double it overflows and gives 0. "-0.01e310" is in range despite its exponent.
    const struct {
        const char* text;
        double asDouble;
        int asInt;
    } cases[] = {
        {"1.5", 1.5, 1},
        {"1,5", 1, 1},
        {" \t-2.25x", -2.25, -2},
        {"+.5e1", 5, 0},
        {"0x1p3", 8, 0},
        {"", 0, 0},
        {"--1", 0, 0},
        {"+-1", 0, 0},
        {"nan", 0, 0},
        {"-inf", 0, 0},
        {"1e999", 0, 1},
        {"- 1", 0, 0},
        {"99999999999999999999", 1e20, INT_MAX},
        {"-2147483649", -2147483649.0, INT_MIN},
        {"-0", -0.0, 0},
        {" -0.000e7", -0.0, 0},
        {"-0x", -0.0, 0},
        {"-0x0p0", -0.0, 0},
        {"-x", 0, 0},
        {"-1e-400", -0.0, -1},
        {"-0.00001e-320", -0.0, 0},
        {"-1e999", 0, -1},
        {"-0.01e310", -1e308, 0},
        {"-0x1p-1100", -0.0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDouble(c.text), c.asDouble) << c.text;
        // -0.0 equals 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(parseDouble(c.text)), std::signbit(c.asDouble)) << c.text;
        EXPECT_EQ(parseInt(c.text), c.asInt) << c.text;
    }
    EXPECT_EQ(doubleToString(1.23456789), "1.234568");
    EXPECT_TRUE(doubleToString(-1.7e308).ends_with(".000000"));
}

TEST(Numbers, WholeIntegersAllowNothingBehindThem) {
    EXPECT_EQ(parseWholeInt(" -12"), -12);
    EXPECT_EQ(parseWholeInt(""), 0);
    for (const char* text : {"12 ", "12x", " ", "-"}) EXPECT_FALSE(parseWholeInt(text)) << text;
}

TEST(Numbers, DoublesAreClampedToInt) {
    // The fraction is cut towards zero. Converting 1e300 or NaN directly to int would be undefined
    // behaviour.
    EXPECT_EQ(clampToInt(-2.9), -2);
    EXPECT_EQ(clampToInt(1e300), INT_MAX);
    EXPECT_EQ(clampToInt(-1e300), INT_MIN);
    EXPECT_EQ(clampToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace quillmark
