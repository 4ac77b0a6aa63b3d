/*
 * Converts the wire's date and time texts and Unix seconds to date serials, and serials back to
 * text. Reading cuts the text at fixed positions and leaves the calendar to bwtool::date;
 * formatting prints the parts of a serial with leading zeros. The timestamp functions are put
 * together from those for date and time.
 */
#include "wire/FixTime.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "bwtool/Date.h"
#include "common/Numbers.h"
#include "common/Text.h"

namespace quillmark {
namespace {

constexpr std::size_t kDateLength = std::string_view("YYYYMMDD").size();
constexpr std::string_view kMidnight = "00:00:00";
constexpr double kUnixTimeOfYear10000 = 253'402'300'800;

using TextBuffer = std::array<char, 40>;  // Room for any three integers and their separators.

}  // namespace

double parseFixDateTime(const char* date, const char* time) {
    const std::string_view day = textOrEmpty(date);
    const std::string_view clock = time ? time : kMidnight;
    // Must come before the cuts, because substr throws when it starts past the end. Longer text
    // passes and its tail is ignored: "12:30:45.123" is read as 12:30:45.
    if (day.size() < kDateLength || clock.size() < kMidnight.size()) return 0;
    // Goes by position alone, without a look at the separators: "20240315" is cut into "2024",
    // "03" and "15".
    return bwtool::date(parseInt(day.substr(0, 4)), parseInt(day.substr(4, 2)), parseInt(day.substr(6, 2)),
                        parseInt(clock.substr(0, 2)), parseInt(clock.substr(3, 2)),
                        parseInt(clock.substr(6, 2)))
        .getSerial();
}

double parseFixTimestamp(const char* text) {
    // More than 8 characters ensure that the time's pointer, 9 further on, is at most at the
    // terminator. "20240315-" thus passes an empty time, which is too short and gives 0.
    return textOrEmpty(text).size() > kDateLength ? parseFixDateTime(text, text + kDateLength + 1) : 0;
}

double unixTimeToDate(double seconds) {
    const bool isInRange = seconds >= 1 && seconds < kUnixTimeOfYear10000;  // False for NaN.
    // Must precede the cast, which is undefined for a value that the integer cannot hold.
    if (!isInRange) return 0;
    const std::chrono::seconds whole{static_cast<std::int64_t>(seconds)};
    return bwtool::date(bwtool::date::Moment(whole)).getSerial();
}

std::string formatFixDate(double date) {
    const bwtool::DateParts parts = bwtool::date(date).get();
    TextBuffer text;
    std::snprintf(text.data(), text.size(), "%04i%02i%02i", parts.year, parts.month, parts.day);
    return text.data();
}

std::string formatFixTime(double date) {
    const bwtool::DateParts parts = bwtool::date(date).get();
    TextBuffer text;
    std::snprintf(text.data(), text.size(), "%02i:%02i:%02i", parts.hour, parts.minute, parts.second);
    return text.data();
}

std::string formatFixTimestamp(double date) { return formatFixDate(date) + '-' + formatFixTime(date); }

}  // namespace quillmark
