#include "session/TimeConverter.h"

#include <chrono>

namespace quillmark {
namespace {

using namespace std::chrono;
using bwtool::CTimeZoneHelper;
using bwtool::TimeZone;

// For a machine without a zone database. The clocks change at 02:00 local time.
seconds fixedNewYorkOffset(sys_seconds utc) {
    constexpr hours kStandard{-5};
    constexpr hours kDaylight{-4};
    const year thisYear = year_month_day(floor<days>(utc)).year();
    const auto begin = sys_days(thisYear / March / Sunday[2]) + 2h - kStandard;
    const auto end = sys_days(thisYear / November / Sunday[1]) + 2h - kDaylight;
    return utc >= begin && utc < end ? kDaylight : kStandard;
}

TimeConverter::Zone zoneNamed(std::string_view name, const TimeZone& fallback) {
    return std::make_shared<const TimeZone>(
        CTimeZoneHelper::getInst().getTimeZoneByOlson(name).value_or(fallback));
}

}  // namespace

TimeConverter::TimeConverter()
    : utc_(std::make_shared<const TimeZone>()),
      local_(std::make_shared<const TimeZone>(CTimeZoneHelper::getInst().getLocalTimeZone())),
      newYork_(zoneNamed("America/New_York", TimeZone(&fixedNewYorkOffset))),
      server_(utc_) {}

double TimeConverter::convert(double time, TimeZoneCode from, TimeZoneCode to) {
    const Zone source = zoneOf(from);
    const Zone target = zoneOf(to);
    if (from == to || !source || !target) return time;
    return target->fromUtc(source->toUtc(bwtool::date(time))).getSerial();
}

TimeConverter::Zone TimeConverter::serverZoneOf(const SystemProperties& properties) {
    if (properties.find("SERVER_TIME_UTC") == "UTC") return std::make_shared<const TimeZone>();
    return zoneNamed(properties.find("BASE_TIME_ZONE").value_or(""), TimeZone());
}

TimeConverter::Zone TimeConverter::zoneOf(TimeZoneCode code) const {
    switch (code) {
        case TimeZoneCode::UTC: return utc_;
        case TimeZoneCode::LOCAL: return local_;
        case TimeZoneCode::NEW_YORK: return newYork_;
        case TimeZoneCode::SERVER: return server_.get();
    }
    return nullptr;
}

}  // namespace quillmark
