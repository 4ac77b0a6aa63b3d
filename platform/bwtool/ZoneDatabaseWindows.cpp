#include <windows.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "bwtool/ZoneDatabase.h"
#include "bwtool/ZoneDatabaseWindows.h"

namespace bwtool::detail {
namespace {

struct ZoneName {
    std::string_view name;
    std::string_view windowsName;
};

constexpr ZoneName kWindowsZoneNames[] = {
#include "bwtool/WindowsZoneNames.inc"
};

bool hasKeyName(const DYNAMIC_TIME_ZONE_INFORMATION& zone, std::string_view keyName) {
    const std::wstring_view key(zone.TimeZoneKeyName);
    return std::equal(key.begin(), key.end(), keyName.begin(), keyName.end(),
                      [](wchar_t wide, char narrow) { return wide == static_cast<unsigned char>(narrow); });
}

std::optional<DYNAMIC_TIME_ZONE_INFORMATION> findSystemZone(std::string_view keyName) {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    for (DWORD index = 0; EnumDynamicTimeZoneInformation(index, &zone) == ERROR_SUCCESS; ++index) {
        if (hasKeyName(zone, keyName)) return zone;
    }
    return std::nullopt;
}

SYSTEMTIME toSystemTime(std::chrono::sys_seconds moment) {
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    SYSTEMTIME parts{};
    parts.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    parts.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    parts.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    parts.wHour = static_cast<WORD>(time.hours().count());
    parts.wMinute = static_cast<WORD>(time.minutes().count());
    parts.wSecond = static_cast<WORD>(time.seconds().count());
    return parts;
}

std::chrono::sys_seconds fromSystemTime(const SYSTEMTIME& parts) {
    const std::chrono::year_month_day date{std::chrono::year(parts.wYear), std::chrono::month(parts.wMonth),
                                           std::chrono::day(parts.wDay)};
    return std::chrono::sys_days(date) + std::chrono::hours(parts.wHour) +
           std::chrono::minutes(parts.wMinute) + std::chrono::seconds(parts.wSecond);
}

// Windows counts the minutes that UTC is ahead of the zone, and adds the standard bias in standard time.
std::chrono::seconds standardOffsetOf(const TIME_ZONE_INFORMATION& rules) {
    return std::chrono::minutes{-(rules.Bias + rules.StandardBias)};
}

/// How far the zone's clocks are ahead of UTC by `rules`, read as Windows reads them. Dates that are cleared
/// give standard time all year.
std::chrono::seconds offsetBy(const TIME_ZONE_INFORMATION& rules, std::chrono::sys_seconds utc) {
    const SYSTEMTIME utcParts = toSystemTime(utc);
    SYSTEMTIME localParts{};
    // Before the years that Windows counts, the zone's standard offset.
    if (!SystemTimeToTzSpecificLocalTime(&rules, &utcParts, &localParts)) return standardOffsetOf(rules);
    return fromSystemTime(localParts) - utc;
}

/// The rules that the system gives with a zone, in the fields with which its description begins.
TIME_ZONE_INFORMATION ownRulesOf(const DYNAMIC_TIME_ZONE_INFORMATION& zone) {
    TIME_ZONE_INFORMATION rules{};
    rules.Bias = zone.Bias;
    std::copy(std::begin(zone.StandardName), std::end(zone.StandardName), std::begin(rules.StandardName));
    rules.StandardDate = zone.StandardDate;
    rules.StandardBias = zone.StandardBias;
    std::copy(std::begin(zone.DaylightName), std::end(zone.DaylightName), std::begin(rules.DaylightName));
    rules.DaylightDate = zone.DaylightDate;
    rules.DaylightBias = zone.DaylightBias;
    return rules;
}

/// The rules of one zone, which can change from year to year. Each year's are read once, since reading them
/// is slow; the years that a date can reach are few enough to keep them all.
class YearRules {
public:
    explicit YearRules(const DYNAMIC_TIME_ZONE_INFORMATION& zone)
        : ownRules_(ownRulesOf(zone)), zone_(zone) {}

    std::chrono::seconds offsetAt(std::chrono::sys_seconds utc) {
        // No zone is a day ahead of UTC, so no year later than this one has begun in it.
        WORD year = yearOf(utc + std::chrono::days{1});
        while (utc < beginningOf(year)) --year;
        return offsetBy(forYear(year), utc);
    }

private:
    /// Windows reads the dates of a year's rules in the zone's standard time, so a year begins at its New
    /// Year in the standard time of its own rules. Near New Year that can be another year than UTC's, and
    /// when the standard offset changes, the year before holds until the next has begun.
    std::chrono::sys_seconds beginningOf(WORD year) {
        const std::chrono::sys_days newYear = std::chrono::year(year) / std::chrono::January / 1;
        return newYear - standardOffsetOf(forYear(year));
    }

    static WORD yearOf(std::chrono::sys_seconds moment) {
        const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(moment));
        return static_cast<WORD>(static_cast<int>(day.year()));
    }

    /// A year whose rules the system cannot read keeps the rules given with the zone: Wine reads none for a
    /// zone without a key name. Once read, a year's rules never change, so they may be read without the lock.
    const TIME_ZONE_INFORMATION& forYear(WORD year) {
        const std::scoped_lock lock(mutex_);
        auto [entry, added] = years_.try_emplace(year, ownRules_);
        if (added) {
            TIME_ZONE_INFORMATION rules{};
            if (GetTimeZoneInformationForYear(year, &zone_, &rules)) entry->second = rules;
        }
        return entry->second;
    }

    const TIME_ZONE_INFORMATION ownRules_;
    std::mutex mutex_;
    DYNAMIC_TIME_ZONE_INFORMATION zone_;           // Guarded by mutex_, since the call takes it as mutable.
    std::map<WORD, TIME_ZONE_INFORMATION> years_;  // Guarded by mutex_; no entry is erased.
};

}  // namespace

std::optional<std::string_view> windowsNameOf(std::string_view name) {
    const auto found =
        std::lower_bound(std::begin(kWindowsZoneNames), std::end(kWindowsZoneNames), name,
                         [](const ZoneName& entry, std::string_view key) { return entry.name < key; });
    if (found == std::end(kWindowsZoneNames) || found->name != name) return std::nullopt;
    return found->windowsName;
}

TimeZone fromSystem(const DYNAMIC_TIME_ZONE_INFORMATION& zone) {
    // With dynamic daylight time disabled, as it is too for a zone set with SetTimeZoneInformation, the
    // system keeps the dates given with the zone for every year.
    if (zone.DynamicDaylightTimeDisabled) {
        return TimeZone(
            [rules = ownRulesOf(zone)](std::chrono::sys_seconds utc) { return offsetBy(rules, utc); });
    }
    return TimeZone([rules = std::make_shared<YearRules>(zone)](std::chrono::sys_seconds utc) {
        return rules->offsetAt(utc);
    });
}

std::optional<TimeZone> loadZone(const std::string& name) {
    const auto windowsName = windowsNameOf(name);
    if (!windowsName) return std::nullopt;
    const auto zone = findSystemZone(*windowsName);
    if (!zone) return std::nullopt;
    return fromSystem(*zone);
}

TimeZone localZone() {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    if (GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return TimeZone();
    return fromSystem(zone);
}

}  // namespace bwtool::detail
