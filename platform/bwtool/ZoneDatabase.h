#pragma once

#include <optional>
#include <string>

#include "bwtool/TimeZone.h"

namespace bwtool::detail {

/// The zone with a plain name such as "America/New_York" from the system's database, if it is there.
std::optional<TimeZone> loadZone(const std::string& name);

/// The machine's own zone.
TimeZone localZone();

}  // namespace bwtool::detail
