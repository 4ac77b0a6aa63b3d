#include "bwtool/ZoneDatabaseWindows.h"

#include <gtest/gtest.h>

namespace bwtool::detail {
namespace {

// An hour ahead of UTC, and two from the last Sunday of March to the last of October. It has no key name, as
// Wine gives Cairo's, so the system cannot read its rules year by year.
DYNAMIC_TIME_ZONE_INFORMATION madeZone(BOOLEAN automaticDaylightTimeOff) {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    zone.Bias = -60;
    zone.StandardDate = SYSTEMTIME{.wMonth = 10, .wDayOfWeek = 0, .wDay = 5, .wHour = 3};
    zone.DaylightDate = SYSTEMTIME{.wMonth = 3, .wDayOfWeek = 0, .wDay = 5, .wHour = 2};
    zone.DaylightBias = -60;
    zone.DynamicDaylightTimeDisabled = automaticDaylightTimeOff;
    return zone;
}

TEST(SystemZone, KeepsStandardTimeAllYearWhenAutomaticDaylightTimeIsOff) {
    const struct {
        const char* setting;
        BOOLEAN automaticDaylightTimeOff;
        int hourOfSummerNoonUtc;
    } cases[] = {{"automatic daylight time on", FALSE, 14}, {"automatic daylight time off", TRUE, 13}};
    for (const auto& [setting, off, summerHour] : cases) {
        const TimeZone zone = fromSystem(madeZone(off));
        for (const int year : {2009, 2026, 2040}) {
            EXPECT_EQ(zone.fromUtc(date(year, 7, 15, 12, 0, 0)).getHour(), summerHour)
                << setting << ", " << year;
            EXPECT_EQ(zone.fromUtc(date(year, 1, 15, 12, 0, 0)).getHour(), 13) << setting << ", " << year;
        }
    }
}

}  // namespace
}  // namespace bwtool::detail
