#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trading/TradeDesk.h"

namespace quillmark {

/// What a report is asked for with. An empty text, a date of 0 and a code page of 0 are not given.
struct ReportQuery {
    std::string sessionId;
    std::string connection;
    int codePage;
    std::string_view language;
    std::string_view format;
    std::optional<std::string_view> accountId;
    double from;
    double to;
    std::string_view reportName;
};

/// Empty when the login may not see reports or the server names no address for them.
std::optional<std::string> buildReportUrl(const TradeDesk& desk, ReportQuery query);

}  // namespace quillmark
