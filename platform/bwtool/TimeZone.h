#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "bwtool/Date.h"

namespace bwtool {

/// The rules of one time zone. Immutable; UTC when made without rules.
class TimeZone {
public:
    /// How far the zone's clocks are ahead of UTC at a given moment.
    using OffsetRule = std::function<std::chrono::seconds(std::chrono::sys_seconds)>;

    TimeZone() = default;
    explicit TimeZone(OffsetRule rule) : rule_(std::move(rule)) {}

    date fromUtc(const date& utc) const;

    /// A clock time that a change of the clocks skips or repeats is read with the offset before the change.
    date toUtc(const date& local) const;

private:
    std::chrono::seconds offsetAt(date::Moment utc) const;

    OffsetRule rule_;
};

/// Reads zones from the system's database. Safe from any thread.
class CTimeZoneHelper {
public:
    static const CTimeZoneHelper& getInst();

    /// The zone with a name such as "America/New_York". Anything else, a path included, is unknown.
    std::optional<TimeZone> getTimeZoneByOlson(std::string_view name) const;

    /// The machine's own zone.
    TimeZone getLocalTimeZone() const;
};

}  // namespace bwtool
