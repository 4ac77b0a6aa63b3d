// CTest starts this program in Cairo's zone, on Linux and under Wine alike. Wine gives that zone no key name,
// so Windows cannot read its rules year by year there, and the zone must still keep its daylight time.

#include <gtest/gtest.h>

#include <cstdlib>

#include "bwtool/TimeZone.h"
#include "support/MinuteText.h"

namespace bwtool {
namespace {

// Wine gives the rules of the current year for every year, so the moments keep far from the changes of the
// clocks, which move from year to year.
TEST(MachineZone, KeepsCairosDaylightTime) {
    ASSERT_STREQ(std::getenv("TZ"), "Africa/Cairo") << "CTest starts this program in Cairo's zone";
    const struct {
        const char* season;
        date utc;
        date local;
    } cases[] = {
        {"summer", date(2026, 7, 1, 12, 0, 0), date(2026, 7, 1, 15, 0, 0)},
        {"winter", date(2026, 1, 15, 12, 0, 0), date(2026, 1, 15, 14, 0, 0)},
        {"New Year", date(2026, 12, 31, 22, 30, 0), date(2027, 1, 1, 0, 30, 0)},
    };
    const TimeZone zone = CTimeZoneHelper::getInst().getLocalTimeZone();
    for (const auto& [season, utc, local] : cases) {
        EXPECT_EQ(minuteText(zone.fromUtc(utc)), minuteText(local)) << season;
        EXPECT_EQ(minuteText(zone.toUtc(local)), minuteText(utc)) << season;
    }
}

}  // namespace
}  // namespace bwtool
