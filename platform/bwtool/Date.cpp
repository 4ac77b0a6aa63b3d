/*
 * Converts between OLE serials, broken-down parts and one optional millisecond moment. The serial
 * constructor builds a moment and hands it to the moment constructor, which checks the range; the
 * parts constructor checks its own fields. Input that fails a check leaves `moment_` unset, and
 * both getters then return zeros.
 */
#include "bwtool/Date.h"

#include <cmath>

namespace bwtool {
namespace {

using namespace std::chrono;

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr sys_days kSerialEpoch = year{1899} / December / 30;
constexpr sys_days kBegin = year{kFirstYear} / January / 1;
constexpr sys_days kEnd = year{kLastYear + 1} / January / 1;
constexpr double kMillisecondsPerDay = 86'400'000;

constexpr bool within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

// Before the epoch only the day counts backwards: -1.25 is 06:00 on 29 December 1899.
date::date(double serial) {
    // Written as a negation so that NaN is refused too. The bound also keeps the cast to `int`
    // below in range; the exact lower limit is left to the moment constructor.
    if (!(std::abs(serial) < static_cast<double>((kEnd - kSerialEpoch).count()))) return;
    const double wholeDays = std::trunc(serial);
    // Rounding can reach a full day, which then carries into the next date.
    const milliseconds timeOfDay{std::llround(std::abs(serial - wholeDays) * kMillisecondsPerDay)};
    *this = date(kSerialEpoch + days{static_cast<int>(wholeDays)} + timeOfDay);
}

date::date(Moment moment) {
    if (moment >= kBegin && moment < kEnd) moment_ = moment;
}

date::date(const DateParts& parts) {
    if (!within(parts.year, kFirstYear, kLastYear) || !within(parts.month, 1, 12) ||
        !within(parts.day, 1, 31) || !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) ||
        !within(parts.second, 0, 59) || !within(parts.millisecond, 0, 999)) {
        return;
    }
    // Catches what the ranges let through, such as 30 February.
    const year_month_day calendarDay = year{parts.year} / parts.month / parts.day;
    if (!calendarDay.ok()) return;
    moment_ = sys_days{calendarDay} + hours{parts.hour} + minutes{parts.minute} + seconds{parts.second} +
              milliseconds{parts.millisecond};
}

DateParts date::get() const {
    if (!moment_) return {};
    // `floor` keeps the time of day non-negative before 1970 as well.
    const sys_days midnight = floor<days>(*moment_);
    const year_month_day calendarDay{midnight};
    const hh_mm_ss time{*moment_ - midnight};
    return {static_cast<int>(calendarDay.year()),
            static_cast<int>(static_cast<unsigned>(calendarDay.month())),
            static_cast<int>(static_cast<unsigned>(calendarDay.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

double date::getSerial() const {
    if (!moment_) return 0;
    const sys_days midnight = floor<days>(*moment_);
    const auto wholeDays = static_cast<double>((midnight - kSerialEpoch).count());
    const double fraction = static_cast<double>((*moment_ - midnight).count()) / kMillisecondsPerDay;
    // Mirrors the constructor: six hours into day -1 gives -1 - 0.25 = -1.25.
    return wholeDays < 0 ? wholeDays - fraction : wholeDays + fraction;
}

}  // namespace bwtool
