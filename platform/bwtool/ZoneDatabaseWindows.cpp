#include <windows.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <string_view>

#include "bwtool/ZoneDatabase.h"

namespace bwtool::detail {
namespace {

struct ZoneName {
    std::string_view name;
    std::string_view windowsName;
};

constexpr ZoneName kWindowsZoneNames[] = {
#include "bwtool/WindowsZoneNames.inc"
};

std::optional<std::string_view> windowsNameOf(std::string_view name) {
    const auto found =
        std::lower_bound(std::begin(kWindowsZoneNames), std::end(kWindowsZoneNames), name,
                         [](const ZoneName& entry, std::string_view key) { return entry.name < key; });
    if (found == std::end(kWindowsZoneNames) || found->name != name) return std::nullopt;
    return found->windowsName;
}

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

/// A zone's rules for the year asked last, since reading them is slow and a caller's times are seldom far
/// apart.
class YearRules {
public:
    explicit YearRules(const DYNAMIC_TIME_ZONE_INFORMATION& zone) : zone_(zone) {}

    std::optional<TIME_ZONE_INFORMATION> forYear(WORD year) {
        const std::scoped_lock lock(mutex_);
        if (year != year_) {
            if (!GetTimeZoneInformationForYear(year, &zone_, &rules_)) return std::nullopt;
            year_ = year;
        }
        return rules_;
    }

private:
    std::mutex mutex_;
    DYNAMIC_TIME_ZONE_INFORMATION zone_;  // Guarded by mutex_, since the call takes it as mutable.
    WORD year_ = 0;                       // Guarded by mutex_; 0 while rules_ holds nothing.
    TIME_ZONE_INFORMATION rules_{};       // Guarded by mutex_.
};

// The rules of a zone can change from year to year, so the offset at a moment comes from that year's rules.
TimeZone fromSystem(const DYNAMIC_TIME_ZONE_INFORMATION& zone) {
    return TimeZone([rules = std::make_shared<YearRules>(zone)](std::chrono::sys_seconds utc) {
        const SYSTEMTIME utcParts = toSystemTime(utc);
        const auto yearRules = rules->forYear(utcParts.wYear);
        if (!yearRules) return std::chrono::seconds{0};
        SYSTEMTIME localParts{};
        if (!SystemTimeToTzSpecificLocalTime(&*yearRules, &utcParts, &localParts)) {
            // Before the years that Windows counts: the zone's standard offset.
            return std::chrono::seconds{std::chrono::minutes{-yearRules->Bias}};
        }
        return fromSystemTime(localParts) - utc;
    });
}

}  // namespace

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
