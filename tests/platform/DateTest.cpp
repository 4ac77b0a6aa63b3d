/*
 * Checks that calendar parts and serial day numbers convert into each other, that input out of
 * range gives an empty date with serial 0, and that timestamp text leads to the same serials.
 */
#include "bwtool/Date.h"

#include <gtest/gtest.h>

#include <limits>

#include "wiremsg/Timestamp.h"

namespace bwtool {
namespace {

TEST(Date, SerialsAndPartsAgreeToTheMillisecond) {
    // Before day zero the time still counts away from zero: 6:00 on day -1 is -1.25, not -0.75.
    const struct {
        DateParts parts;
        double serial;
    } cases[] = {
        {{2012, 3, 5, 12}, 40973.5},
        {{2000, 2, 29, 23, 59, 59, 999}, 36586 - 1 / 86'400'000.0},
        {{1899, 12, 29, 6}, -1.25},
        {{9999, 12, 31, 18}, 2958465.75},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(date(c.parts).getSerial(), c.serial);
        const DateParts p = date(c.serial).get();
        EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond),
                  std::tie(c.parts.year, c.parts.month, c.parts.day, c.parts.hour, c.parts.minute,
                           c.parts.second, c.parts.millisecond));
    }
}

TEST(Date, AnythingOutOfRangeIsTheEmptyDate) {
    // Month 257 would pass for January if it were narrowed to eight bits before the check, as 257
    // - 256 = 1.
    for (const date& d : {date(), date(2012, 13, 1, 0, 0, 0), date(2011, 2, 29, 0, 0, 0),
                          date(2012, 257, 1, 0, 0, 0), date(2012, 1, 1, 24, 0, 0), date(0, 1, 1, 0, 0, 0),
                          date(1e300), date(-1e6), date(std::numeric_limits<double>::quiet_NaN())}) {
        EXPECT_FALSE(d.getMoment());
        EXPECT_EQ(d.getSerial(), 0);
    }
}

TEST(Date, TimestampTextIsReadOrGivesZero) {
    const auto read = [](const char* text) { return wiremsg::CUTCTimestamp(text).toVariantTime(); };
    EXPECT_EQ(read("20120305-12:00:00"), 40973.5);
    // 0.864 seconds are 0.00001 of a day's 86,400.
    EXPECT_DOUBLE_EQ(read("20120305-12:00:00.864"), 40973.50001);
    for (const char* text : {"", "20120305", "20120305-12:00:0x", "20121305-12:00:00"}) {
        EXPECT_EQ(read(text), 0) << text;
    }
}

}  // namespace
}  // namespace bwtool
