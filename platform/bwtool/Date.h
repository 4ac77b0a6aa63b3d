#pragma once

#include <chrono>
#include <optional>

namespace bwtool {

/// A date and time of day, broken down.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A moment in the years 100 to 9999, to the millisecond and in no particular zone; or the empty date, which
/// is what anything out of range gives. The empty date's serial and parts are all 0.
class date {
public:
    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

    date() = default;
    /// From an OLE automation date: days since 30 December 1899.
    explicit date(double serial);
    explicit date(Moment moment);
    explicit date(const DateParts& parts);
    date(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
        : date(DateParts{year, month, day, hour, minute, second, millisecond}) {}

    DateParts get() const;
    int getYear() const { return get().year; }
    int getMonth() const { return get().month; }
    int getDay() const { return get().day; }
    int getHour() const { return get().hour; }
    int getMinute() const { return get().minute; }
    int getSecond() const { return get().second; }

    double getSerial() const;
    std::optional<Moment> getMoment() const { return moment_; }

private:
    std::optional<Moment> moment_;
};

}  // namespace bwtool
