/*
 * Turns a UTC time, with or without milliseconds, into a date serial, and leaves serial_ as it was
 * when the text does not fit the pattern.
 */
#include "wiremsg/Timestamp.h"

#include <algorithm>

#include "bwtool/Date.h"

namespace wiremsg {

CUTCTimestamp::CUTCTimestamp(std::string_view text) {
    constexpr std::string_view kPattern = "00000000-00:00:00.000";
    constexpr std::size_t kLengthToSeconds = kPattern.find('.');
    const auto matches = [](char c, char wanted) {
        return wanted == '0' ? c >= '0' && c <= '9' : c == wanted;
    };
    if (text.size() != kLengthToSeconds && text.size() != kPattern.size()) return;
    if (!std::equal(text.begin(), text.end(), kPattern.begin(), matches)) return;

    // A 17-character text has no position 18; the clamp makes substr return nothing instead of
    // throwing, so the milliseconds become 0.
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (const char c : text.substr(std::min(at, text.size()), digits)) value = value * 10 + (c - '0');
        return value;
    };
    serial_ = bwtool::date(number(0, 4), number(4, 2), number(6, 2), number(9, 2), number(12, 2),
                           number(15, 2), number(18, 3))
                  .getSerial();
}

}  // namespace wiremsg
