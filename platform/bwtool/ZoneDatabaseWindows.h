#pragma once

#include <windows.h>

#include "bwtool/TimeZone.h"

namespace bwtool::detail {

/// The zone that the system describes, as GetDynamicTimeZoneInformation describes the machine's own, read
/// year by year. Keeps a copy of `zone`. Windows only.
TimeZone fromSystem(const DYNAMIC_TIME_ZONE_INFORMATION& zone);

}  // namespace bwtool::detail
