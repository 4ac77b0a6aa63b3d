/*
 * Converts known moments between UTC and named zones and compares them with fixed local times. The
 * zones come from the CTimeZoneHelper singleton by their tz database name, and an unknown name
 * gives an empty result, so the tests assert the zone before they use it. The moments sit where a
 * wrong rule shows: at clock changes, around New Year and in midsummer.
 */
#include "bwtool/TimeZone.h"

#include <gtest/gtest.h>

#include "support/MinuteText.h"

namespace bwtool {
namespace {

TEST(TimeZone, FollowsTheChangesOfTheClocks) {
    const auto zone = CTimeZoneHelper::getInst().getTimeZoneByOlson("America/New_York");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->fromUtc(date(2012, 1, 15, 12, 0, 0)).getHour(), 7);
    // 2040 lies past the range of 32-bit time, which ends in 2038, and must still get daylight
    // time: 12 - 4 = 8.
    EXPECT_EQ(zone->fromUtc(date(2040, 7, 15, 12, 0, 0)).getHour(), 8);
    // The clocks jump from 2:00 to 3:00, so 2:30 does not exist. It is read with the offset before
    // the change, 2:30 + 5 h = 7:30 UTC, the same moment as 3:30 daylight time.
    EXPECT_EQ(zone->toUtc(date(2012, 3, 11, 2, 30, 0)).getHour(), 7) << "skipped";
    EXPECT_EQ(zone->toUtc(date(2012, 3, 11, 3, 30, 0)).getHour(), 7);
    // 1:30 comes twice that night. The first one counts, still in daylight time: 1:30 + 4 h =
    // 5:30, where the second would give 6:30.
    EXPECT_EQ(zone->toUtc(date(2012, 11, 4, 1, 30, 0)).getHour(), 5) << "repeated";
    EXPECT_EQ(zone->toUtc(date(2012, 11, 4, 2, 30, 0)).getHour(), 7);
}

TEST(TimeZone, FollowsASummerThatSpansTheNewYear) {
    const auto zone = CTimeZoneHelper::getInst().getTimeZoneByOlson("Australia/Sydney");
    ASSERT_TRUE(zone);
    // Summer here starts late in one year and ends early in the next, so both sides of New Year
    // are at UTC+11: 14:00 becomes 1:00. In July the offset is 10 hours.
    const auto newYear = zone->fromUtc(date(2012, 12, 31, 14, 0, 0));
    EXPECT_EQ(newYear.getYear(), 2013);
    EXPECT_EQ(newYear.getHour(), 1);
    EXPECT_EQ(zone->fromUtc(date(2013, 7, 15, 12, 0, 0)).getHour(), 22);
    EXPECT_EQ(zone->toUtc(date(2013, 1, 1, 1, 0, 0)).getHour(), 14);
}

// The rules of a year begin at its local New Year, which in a zone west of UTC comes after the UTC one.
TEST(TimeZone, ReadsAMomentByTheRulesOfItsLocalYear) {
    // São Paulo's summer time still held in January 2019, so 2:59 UTC is 0:59, and by March the
    // offset had gone from 2 to 3 hours. Apia's last case is the final minute of its 2009, almost
    // eleven hours into the UTC year.
    const struct {
        const char* name;
        date utc;
        date local;
    } cases[] = {
        {"America/Sao_Paulo", date(2019, 1, 1, 0, 0, 0), date(2018, 12, 31, 22, 0, 0)},
        {"America/Sao_Paulo", date(2019, 1, 1, 2, 59, 0), date(2019, 1, 1, 0, 59, 0)},
        {"America/Sao_Paulo", date(2019, 3, 1, 12, 0, 0), date(2019, 3, 1, 9, 0, 0)},
        {"Pacific/Apia", date(2010, 1, 1, 0, 0, 0), date(2009, 12, 31, 13, 0, 0)},
        {"Pacific/Apia", date(2010, 1, 1, 10, 59, 0), date(2009, 12, 31, 23, 59, 0)},
    };
    for (const auto& [name, utc, local] : cases) {
        const auto zone = CTimeZoneHelper::getInst().getTimeZoneByOlson(name);
        ASSERT_TRUE(zone) << name;
        EXPECT_EQ(minuteText(zone->fromUtc(utc)), minuteText(local)) << name << " from " << minuteText(utc);
        EXPECT_EQ(minuteText(zone->toUtc(local)), minuteText(utc)) << name << " from " << minuteText(local);
    }
}

TEST(TimeZone, KnowsAZoneByEachOfItsNames) {
    const auto& zones = CTimeZoneHelper::getInst();
    const date summer(2012, 7, 15, 12, 0, 0);
    // Kolkata is 5:30 ahead, so noon is 17:30 and its hour 17. The sign in "Etc/GMT+5" is
    // reversed: it lies five hours behind UTC.
    const struct {
        const char* name;
        int hourOfSummerNoonUtc;
    } cases[] = {{"US/Eastern", 8}, {"EST5EDT", 8},  {"Asia/Kolkata", 17}, {"Asia/Calcutta", 17},
                 {"UTC", 12},       {"Etc/UTC", 12}, {"Etc/GMT+5", 7}};
    for (const auto& [name, hour] : cases) {
        const auto zone = zones.getTimeZoneByOlson(name);
        ASSERT_TRUE(zone) << name;
        EXPECT_EQ(zone->fromUtc(summer).getHour(), hour) << name;
    }
}

// The tz database has names that the CLDR data of the Windows build lacks, some of them zones of their own,
// such as "EET", which servers give as theirs, and names whose clocks it has changed since, such as
// "America/Ojinaga", which keeps Chicago's now, and no longer Denver's.
TEST(TimeZone, KeepsTheNamesAndClocksOfTheTzDatabase) {
    const date summer(2026, 7, 15, 12, 0, 0);
    const struct {
        const char* name;
        const char* localTime;
    } cases[] = {
        {"EET", "2026-07-15 15:00"},
        {"Europe/Kyiv", "2026-07-15 15:00"},
        {"CET", "2026-07-15 14:00"},
        {"MET", "2026-07-15 14:00"},
        {"WET", "2026-07-15 13:00"},
        {"America/Ciudad_Juarez", "2026-07-15 06:00"},
        {"America/Coyhaique", "2026-07-15 09:00"},
        {"America/Ojinaga", "2026-07-15 07:00"},
        {"America/Chihuahua", "2026-07-15 06:00"},
        {"America/Mazatlan", "2026-07-15 05:00"},
        {"Asia/Almaty", "2026-07-15 17:00"},
        {"Antarctica/Vostok", "2026-07-15 17:00"},
        {"Antarctica/Casey", "2026-07-15 20:00"},
    };
    for (const auto& [name, localTime] : cases) {
        const auto zone = CTimeZoneHelper::getInst().getTimeZoneByOlson(name);
        ASSERT_TRUE(zone) << name;
        EXPECT_EQ(minuteText(zone->fromUtc(summer)), localTime) << name;
    }
}

TEST(TimeZone, OnlyPlainNamesAreKnown) {
    // Directories, paths and names with a prefix must not be found, even where the system's zone
    // files could be reached through them. The last check shows that "+" and digits remain
    // allowed.
    for (const char* name : {"", "Nowhere/Land", "America", "/usr/share/zoneinfo/Asia/Tokyo",
                             "../zoneinfo/Asia/Tokyo", "Asia/../Asia/Tokyo", "file:Asia/Tokyo", "libc:UTC"}) {
        EXPECT_FALSE(CTimeZoneHelper::getInst().getTimeZoneByOlson(name)) << name;
    }
    EXPECT_TRUE(CTimeZoneHelper::getInst().getTimeZoneByOlson("Etc/GMT+5"));
}

}  // namespace
}  // namespace bwtool
