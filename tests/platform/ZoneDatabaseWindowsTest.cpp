#include "bwtool/ZoneDatabaseWindows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bwtool::detail {
namespace {

/// The names that CLDR's list gives each zone, such as "America/Godthab America/Nuuk", read from the file
/// itself (QUILLMARK_ZONE_ALIASES_XML) rather than through the build's reading of it.
std::vector<std::vector<std::string>> cldrNamesOfEachZone() {
    std::ifstream file(QUILLMARK_ZONE_ALIASES_XML, std::ios::binary);
    const std::regex zone(R"re(<type name="[a-z0-9]+"[^>]* alias="([^"]+)")re");
    std::vector<std::vector<std::string>> zones;
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (!std::regex_search(line, match, zone)) continue;
        std::istringstream names(match[1].str());
        zones.emplace_back(std::istream_iterator<std::string>(names), std::istream_iterator<std::string>());
    }
    return zones;
}

/// The names of the tz database on the build machine, which Linux reads: its zones, from the lines
/// "Z NAME ..." of its tzdata.zi (QUILLMARK_TZDATA_ZI), and the names that its lines "L ZONE NAME" link to
/// them.
std::vector<std::string> tzDatabaseNames() {
    std::ifstream file(QUILLMARK_TZDATA_ZI, std::ios::binary);
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string kind, zone, link;
        fields >> kind >> zone >> link;
        if (kind == "Z") names.push_back(zone);
        if (kind == "L") names.push_back(link);
    }
    return names;
}

/// The clocks that each name of the tz database keeps from 2026 on, as the build machine's zdump lists them
/// (QUILLMARK_ZONE_CLOCKS): the offset at the start, then the local time and the offset of each change. The
/// names of the times and whether they are daylight time, which zdump lists too, are left out: Windows does
/// not keep them.
std::map<std::string, std::string> clocksOfEachName() {
    std::ifstream file(QUILLMARK_ZONE_CLOCKS, std::ios::binary);
    const std::regex heading(R"re(TZ="(.+)")re");
    const std::regex change("[^\t]+\t[^\t]+\t[^\t]+");
    std::map<std::string, std::string> clocks;
    std::string* listed = nullptr;
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_match(line, match, heading))
            listed = &clocks[match[1].str()];
        else if (listed && std::regex_search(line, match, change))
            listed->append(match.str()).append("\n");
    }
    return clocks;
}

/// The key names of the zones that the system keeps.
std::set<std::string, std::less<>> systemZoneKeyNames() {
    std::set<std::string, std::less<>> keyNames;
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    for (DWORD index = 0; EnumDynamicTimeZoneInformation(index, &zone) == ERROR_SUCCESS; ++index) {
        const std::wstring_view keyName(zone.TimeZoneKeyName);
        keyNames.emplace(keyName.begin(), keyName.end());
    }
    return keyNames;
}

// No Windows zone serves these. Troll keeps UTC but in Europe's summer, when it is two hours ahead, and no
// Windows zone does; "Factory" stands for a zone not yet chosen, whose offset the tz database writes "-00",
// for unknown; and CLDR's "Etc/Unknown" stands for none.
bool hasNoWindowsZone(std::string_view name) {
    return name == "Antarctica/Troll" || name == "Factory" || name == "Etc/Unknown";
}

TEST(WindowsZoneNames, GiveEachNameThatCldrListsTheWindowsZoneOfItsZone) {
    const auto zones = cldrNamesOfEachZone();
    ASSERT_FALSE(zones.empty()) << "no zones read from " << QUILLMARK_ZONE_ALIASES_XML;
    std::vector<std::string> wrong;
    for (const auto& names : zones) {
        // The zone's Windows zone is that of any of its names; each must have it.
        std::optional<std::string_view> windowsZone;
        for (const auto& name : names) windowsZone = windowsZone ? windowsZone : windowsNameOf(name);
        for (const auto& name : names) {
            const auto found = windowsNameOf(name);
            if (hasNoWindowsZone(name) ? found.has_value() : (!found || found != windowsZone))
                wrong.push_back(name);
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

// Linux converts every name of the tz database, so Windows must find one of its own zones for each, but for
// those that none of them serves.
TEST(WindowsZoneNames, GiveEachNameOfTheTzDatabaseAZoneThatTheSystemKeeps) {
    const auto names = tzDatabaseNames();
    ASSERT_FALSE(names.empty()) << "no names read from " << QUILLMARK_TZDATA_ZI;
    const auto keyNames = systemZoneKeyNames();
    std::vector<std::string> wrong;
    for (const auto& name : names) {
        const auto found = windowsNameOf(name);
        if (hasNoWindowsZone(name) ? found.has_value() : (!found || !keyNames.contains(*found)))
            wrong.push_back(name);
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

// A Windows zone keeps one set of clocks, so the names that the table gives one zone must keep the same
// clocks from 2026 on.
TEST(WindowsZoneNames, GiveNamesThatKeepDifferentClocksDifferentZones) {
    const auto clocks = clocksOfEachName();
    ASSERT_FALSE(clocks.empty()) << "no clocks read from " << QUILLMARK_ZONE_CLOCKS;
    std::map<std::string_view, std::map<std::string_view, std::string>> namesByClocksOfEachZone;
    for (const auto& [name, listed] : clocks) {
        if (const auto found = windowsNameOf(name)) namesByClocksOfEachZone[*found][listed] += " " + name;
    }
    std::vector<std::string> split;
    for (const auto& [windowsZone, namesByClocks] : namesByClocksOfEachZone) {
        if (namesByClocks.size() == 1) continue;
        std::string groups(windowsZone);
        for (const auto& [listed, names] : namesByClocks) groups += " |" + names;
        split.push_back(groups);
    }
    EXPECT_THAT(split, testing::IsEmpty());
}

// An hour ahead of UTC, and two from the last Sunday of March to the last of October. It has no key name, as
// Wine gives Cairo's, so the system cannot read its rules year by year.
DYNAMIC_TIME_ZONE_INFORMATION madeZone(BOOLEAN dynamicDaylightTimeDisabled) {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    zone.Bias = -60;
    zone.StandardDate = SYSTEMTIME{.wMonth = 10, .wDayOfWeek = 0, .wDay = 5, .wHour = 3};
    zone.DaylightDate = SYSTEMTIME{.wMonth = 3, .wDayOfWeek = 0, .wDay = 5, .wHour = 2};
    zone.DaylightBias = -60;
    zone.DynamicDaylightTimeDisabled = dynamicDaylightTimeDisabled;
    return zone;
}

// The same offsets, with the standard one in the standard bias.
DYNAMIC_TIME_ZONE_INFORMATION withStandardBias(DYNAMIC_TIME_ZONE_INFORMATION zone) {
    zone.Bias = 0;
    zone.StandardBias = -60;
    zone.DaylightBias = -120;
    return zone;
}

DYNAMIC_TIME_ZONE_INFORMATION withoutDates(DYNAMIC_TIME_ZONE_INFORMATION zone) {
    zone.StandardDate = SYSTEMTIME{};
    zone.DaylightDate = SYSTEMTIME{};
    return zone;
}

// A zone of the system's, whose rules for each year change the clocks on the same days as the made zone.
DYNAMIC_TIME_ZONE_INFORMATION withKeyOfWesternEurope(DYNAMIC_TIME_ZONE_INFORMATION zone) {
    const std::wstring_view key = L"W. Europe Standard Time";
    std::copy(key.begin(), key.end(), std::begin(zone.TimeZoneKeyName));
    return zone;
}

// With dynamic daylight time disabled, the dates in the description hold for every year, and where they are
// cleared, standard time does; the system's rules for the year, which a key name reaches, do not count.
TEST(SystemZone, KeepsItsOwnDatesForEveryYearWhenDynamicDaylightTimeIsDisabled) {
    const struct {
        const char* description;
        DYNAMIC_TIME_ZONE_INFORMATION zone;
        int hourOfSummerNoonUtc;
    } cases[] = {
        {"dynamic, dates given", madeZone(FALSE), 14},
        {"disabled, dates given", madeZone(TRUE), 14},
        {"disabled, dates given, standard bias", withStandardBias(madeZone(TRUE)), 14},
        {"disabled, dates cleared", withoutDates(madeZone(TRUE)), 13},
        {"dynamic, dates cleared, key name", withKeyOfWesternEurope(withoutDates(madeZone(FALSE))), 14},
        {"disabled, dates cleared, key name", withKeyOfWesternEurope(withoutDates(madeZone(TRUE))), 13},
    };
    for (const auto& [description, described, summerHour] : cases) {
        const TimeZone zone = fromSystem(described);
        for (const int year : {2009, 2026, 2040}) {
            EXPECT_EQ(zone.fromUtc(date(year, 7, 15, 12, 0, 0)).getHour(), summerHour)
                << description << ", " << year;
            EXPECT_EQ(zone.fromUtc(date(year, 1, 15, 12, 0, 0)).getHour(), 13) << description << ", " << year;
        }
    }
}

}  // namespace
}  // namespace bwtool::detail
