/*
 * Reads zones through cctz and wraps them as `TimeZone` rules.
 */
#include "bwtool/ZoneDatabase.h"

#include <cctz/time_zone.h>

namespace bwtool::detail {
namespace {

// The rule captures its own copy of the zone, so it can outlive this call.
TimeZone fromDatabase(cctz::time_zone zone) {
    return TimeZone(
        [zone](std::chrono::sys_seconds utc) { return std::chrono::seconds{zone.lookup(utc).offset}; });
}

}  // namespace

std::optional<TimeZone> loadZone(const std::string& name) {
    cctz::time_zone zone;
    if (!cctz::load_time_zone(name, &zone)) return std::nullopt;
    return fromDatabase(zone);
}

TimeZone localZone() { return fromDatabase(cctz::local_time_zone()); }

}  // namespace bwtool::detail
