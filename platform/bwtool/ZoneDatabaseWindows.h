#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "bwtool/TimeZone.h"

namespace bwtool::detail {

/// The key name of the Windows zone that a zone name such as "Asia/Kolkata" stands for, from the table that
/// the build generates from CLDR's data and the tz database's. The result points into that table, which lives
/// as long as the program.
std::optional<std::string_view> windowsNameOf(std::string_view name);

/// The zone that the system describes, as GetDynamicTimeZoneInformation describes the machine's own, read
/// year by year; where its dynamic daylight time is disabled, the dates that it gives hold for every year.
/// Keeps a copy of `zone`. Windows only.
TimeZone fromSystem(const DYNAMIC_TIME_ZONE_INFORMATION& zone);

}  // namespace bwtool::detail
