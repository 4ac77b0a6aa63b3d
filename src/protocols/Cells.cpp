/*
 * Turns a timestamp cell made of digits into a serial date number, by cutting it into fixed-width
 * parts.
 */
#include "protocols/Cells.h"

#include <algorithm>
#include <cstddef>

#include "bwtool/Date.h"
#include "common/Text.h"

namespace quillmark {
namespace {

constexpr std::size_t kDigitsToSeconds = 14;
constexpr std::size_t kDigitsToMilliseconds = 17;

bwtool::date parseNyrTimestamp(std::string_view text) {
    // Both checks come before any digit is read: `number` tests neither its bounds nor its
    // characters.
    if (text.size() < kDigitsToSeconds || !std::all_of(text.begin(), text.end(), isDigit)) return {};
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (text[at + i] - '0');
        return value;
    };
    return bwtool::date(bwtool::DateParts{
        .year = number(4, 4),
        .month = number(0, 2),
        .day = number(2, 2),
        .hour = number(8, 2),
        .minute = number(10, 2),
        .second = number(12, 2),
        .millisecond = text.size() == kDigitsToMilliseconds ? number(14, 3) : 0,
    });
}

}  // namespace

double parseDateCell(std::string_view text) { return parseNyrTimestamp(text).getSerial(); }

}  // namespace quillmark
