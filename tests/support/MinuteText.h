#pragma once

#include <cstdio>
#include <string>

#include "bwtool/Date.h"

namespace bwtool {

/// `moment` to the minute, as "2012-07-15 12:00", so that a test shows which part of a date is wrong.
inline std::string minuteText(const date& moment) {
    const DateParts parts = moment.get();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", parts.year, parts.month, parts.day,
                  parts.hour, parts.minute);
    return buffer;
}

}  // namespace bwtool
