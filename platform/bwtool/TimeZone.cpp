#include "bwtool/TimeZone.h"

#include <algorithm>
#include <string>

#include "bwtool/ZoneDatabase.h"

namespace bwtool {
namespace {

// The name can come from a server, and a zone database may open whatever path it is given.
bool isPlainZoneName(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isAllowed = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' || c == '+';
    };
    return !name.empty() && isLetter(name.front()) && std::all_of(name.begin(), name.end(), isAllowed);
}

}  // namespace

std::chrono::seconds TimeZone::offsetAt(date::Moment utc) const {
    return rule_ ? rule_(std::chrono::floor<std::chrono::seconds>(utc)) : std::chrono::seconds{0};
}

date TimeZone::fromUtc(const date& utc) const {
    const auto moment = utc.getMoment();
    return moment ? date(*moment + offsetAt(*moment)) : date();
}

date TimeZone::toUtc(const date& local) const {
    const auto clock = local.getMoment();
    if (!clock) return {};
    // No zone is a day away from UTC, so these are the offsets on both sides of any change that matters.
    const auto before = offsetAt(*clock - std::chrono::days{1});
    const auto after = offsetAt(*clock + std::chrono::days{1});
    const auto fits = [&](std::chrono::seconds offset) { return offsetAt(*clock - offset) == offset; };
    return date(*clock - (!fits(before) && fits(after) ? after : before));
}

const CTimeZoneHelper& CTimeZoneHelper::getInst() {
    static constexpr CTimeZoneHelper kInstance;
    return kInstance;
}

std::optional<TimeZone> CTimeZoneHelper::getTimeZoneByOlson(std::string_view name) const {
    if (!isPlainZoneName(name)) return std::nullopt;
    return detail::loadZone(std::string(name));
}

TimeZone CTimeZoneHelper::getLocalTimeZone() const { return detail::localZone(); }

}  // namespace bwtool
