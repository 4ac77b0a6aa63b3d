/*
 * Checks the conversion of FIX texts and Unix times into a day number whose fraction is the time
 * of day, so 06:00 is 0.25. Parts of a second are dropped, and input that cannot be converted
 * gives 0.
 */
#include "wire/FixTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillmark {
namespace {

constexpr double kMarch5 = 40973;  // Of 2012.

TEST(FixTime, ReadsDatesAndTimes) {
    EXPECT_EQ(parseFixDateTime("20120305", "06:00:00"), kMarch5 + 0.25);
    EXPECT_EQ(parseFixDateTime("2012 3 5", " 6: 0: 0.123"), kMarch5 + 0.25);
    EXPECT_EQ(parseFixDateTime("20120305", nullptr), kMarch5);
    EXPECT_EQ(parseFixTimestamp("20120305-18:00:00"), kMarch5 + 0.75);
    EXPECT_EQ(unixTimeToDate(1330927200.9), kMarch5 + 0.25);
}

TEST(FixTime, ShortTextsAndImpossibleNumbersGiveZero) {
    EXPECT_EQ(parseFixDateTime(nullptr, "06:00:00"), 0);
    EXPECT_EQ(parseFixDateTime("2012035", "06:00:00"), 0);
    EXPECT_EQ(parseFixDateTime("20120305", "06:00"), 0);
    for (const char* text : {"", "2012", "20120305", "20120305-", "20120305-18:00:0", "20121305-18:00:00"}) {
        EXPECT_EQ(parseFixTimestamp(text), 0) << text;
    }
    // 0.9 is cut to second 0, and 253402300800 is the first second of the year 10000.
    for (const double seconds : {0.9, -1.0, 253402300800.0, 1e300, HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(unixTimeToDate(seconds), 0) << seconds;
    }
}

}  // namespace
}  // namespace quillmark
