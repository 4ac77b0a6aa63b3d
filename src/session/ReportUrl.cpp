/*
 * Builds the address of a report from the server's base address and the query, provided that the
 * login has a report permission. The parameters are appended one after another in a fixed order,
 * with defaults for the dates, the format and the report name. Texts that come from the query are
 * percent-encoded on the way in; the built-in defaults and the dates go in as they are.
 */
#include "session/ReportUrl.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "bwtool/Date.h"
#include "common/Numbers.h"
#include "common/Text.h"

namespace quillmark {
namespace {

// Any one of them is enough.
constexpr int kReportPermissions[] = {108, 109, 118};

std::string percentEncode(std::string_view value) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr std::string_view kSafeMarks = "-._~";
    std::string encoded;
    for (const char c : value) {
        const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // A plain char may be negative, which would give wrong indexes into the digits. As an
        // example, '/' is 47, so 47 / 16 = 2 and 47 % 16 = 15 make "%2F".
        const auto byte = static_cast<unsigned char>(c);
        if (isLetter || isDigit(c) || kSafeMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

// The month comes first, so 7 March 2024 reads 3/7/2024; a serial of 0 gives `notGiven` instead.
std::string dateOr(double serial, std::string_view notGiven) {
    if (serial == 0) return std::string(notGiven);
    const bwtool::DateParts date = bwtool::date(serial).get();
    return intToString(date.month) + '/' + intToString(date.day) + '/' + intToString(date.year);
}

std::string millisecondsSince1970() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

std::optional<std::string> buildReportUrl(const TradeDesk& desk, ReportQuery query) {
    const auto isGranted = [&](int code) { return desk.permissionChecker().permissionByCode(code); };
    if (std::none_of(std::begin(kReportPermissions), std::end(kReportPermissions), isGranted))
        return std::nullopt;
    // The address for traders wins, and the general one is only a fallback.
    auto url = desk.systemProperties().find("TRADER_REPORTS_URL");
    if (!url) url = desk.systemProperties().find("REPORTS_URL");
    if (!url) return std::nullopt;
    // A range given backwards is turned round: from 45010 to 45000 becomes 45000 to 45010. An end
    // of 0 means "now", so a range from 45010 to 0 must stay as it is.
    if (query.from > query.to && query.to != 0) std::swap(query.from, query.to);

    const auto add = [&](std::string_view name, const std::string& value) {
        // The first parameter brings the '?' unless the base address already holds one, in which
        // case even the first is joined with '&'.
        url->append(url->find('?') == std::string::npos ? "?" : "&").append(name).append("=").append(value);
    };
    add("S", percentEncode(query.sessionId));
    add("cn", percentEncode(query.connection));
    // Zero, negative values and the largest int all count as no code page.
    if (query.codePage > 0 && query.codePage < std::numeric_limits<int>::max())
        add("cp", intToString(query.codePage));
    if (!query.language.empty()) add("lc", percentEncode(query.language));
    add("un", millisecondsSince1970());
    add("outFormat", query.format.empty() ? "html" : percentEncode(query.format));
    // An account that is given but empty still adds "account=", unlike an empty language, which is
    // left out.
    if (query.accountId) add("account", percentEncode(*query.accountId));
    add("from", dateOr(query.from, "so"));
    add("till", dateOr(query.to, "now"));
    add("report_name", query.reportName.empty() ? "REPORT_NAME_CUSTOMER_ACCOUNT_STATEMENT"
                                                : percentEncode(query.reportName));
    return url;
}

}  // namespace quillmark
