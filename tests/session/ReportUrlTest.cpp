/*
 * Asks a session for the address of an account report and checks the text, the defaults and the
 * negative results. Every call goes through ask(), and urlOf() adds the buffer and cuts out the
 * time stamp, which differs from call to call. The session must be connected first, as the address
 * comes from the login's properties.
 */
#include <algorithm>
#include <cstring>

#include "support/Client.h"

namespace quillmark::test {
namespace {

struct Query {
    IQmkAccountRow* account = nullptr;
    double from = 0;
    double to = 0;
    const char* format = nullptr;
    const char* name = nullptr;
    const char* language = nullptr;
    int codePage = 0;
};

// A null buffer asks for the size needed, including the final zero. With a buffer the result is
// the length without it. Failures are -1 when reports are not available, -2 for a buffer that is
// too small and -3 before the login.
int ask(Client& client, char* buffer, int size, const Query& q = {}) {
    return client.session->getReportURL(buffer, size, q.account, q.from, q.to, q.format, q.name, q.language,
                                        q.codePage);
}

/// With the clock's part left out.
std::string urlOf(Client& client, const Query& query) {
    char url[512] = "";
    const int length = ask(client, url, sizeof url, query);
    EXPECT_EQ(length, std::strlen(url));
    std::string text = url;
    // Points at the "=", so that erasing up to the next "&" leaves a bare "&un" in the text.
    const std::size_t clock = text.find("&un=") + std::strlen("&un");
    const std::size_t end = text.find('&', clock);
    // "=" and the milliseconds since 1970, checked without a regular expression: GoogleTest's own, which it
    // uses on Windows, knows no character classes.
    const std::string now = text.substr(clock, end - clock);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    EXPECT_TRUE(now.size() == 14 && now[0] == '=' && std::all_of(now.begin() + 1, now.end(), isDigit)) << now;
    return text.erase(clock, end - clock);
}

TEST(ReportUrl, HasDefaultsAndFitsItsBuffer) {
    Client client({.properties = {{"REPORTS_URL", "https://reports.example/r"}}});
    EXPECT_EQ(ask(client, nullptr, 0), -3);
    client.connect();
    // Day 40973 is 3/5/2012. An end of 0 becomes "now", an empty format becomes html, and code
    // page -1 adds no "cp".
    EXPECT_EQ(urlOf(client, {.from = 40973, .format = "", .codePage = -1}),
              "https://reports.example/r?S=S1&cn=Main&un&outFormat=html&from=3/5/2012&till=now"
              "&report_name=REPORT_NAME_CUSTOMER_ACCOUNT_STATEMENT");

    std::vector<char> buffer(ask(client, nullptr, 0));
    const int size = static_cast<int>(buffer.size());
    EXPECT_EQ(ask(client, buffer.data(), size), size - 1);
    // A size of 0 asks for the length only with a null buffer; with a real one it is too small.
    for (const int tooSmall : {size - 1, 0, -1}) EXPECT_EQ(ask(client, buffer.data(), tooSmall), -2);
}

TEST(ReportUrl, EncodesItsValuesAndOrdersItsDates) {
    Client client(
        {.tradingSessions = {{""}},
         .properties = {{"REPORTS_URL", "unused"}, {"TRADER_REPORTS_URL", "https://t.example/?a=b c"}}});
    client.connect();
    const auto account = qmkAdopt(client.table<IQmkAccountsTable>(QmkTableType::ACCOUNTS)->getRow(0));
    // The dates are passed in reverse and come out in order. Values are encoded byte by byte, so
    // \xE9 gives %E9, but the address keeps its space. As it already has a "?", the parameters
    // follow after "&".
    EXPECT_EQ(urlOf(client, {account.get(), 41274, 40973, "x&y=z", "My report/\xE9", "en-US", 1252}),
              "https://t.example/?a=b c&S=S1&cn=Demo&cp=1252&lc=en-US&un&outFormat=x%26y%3Dz&account=A1"
              "&from=3/5/2012&till=12/31/2012&report_name=My%20report%2F%E9");
}

TEST(ReportUrl, NeedsAnAddressAndOneOfThreePermissions) {
    // An address alone is not enough once TP_108 is "N", but TP_118 set to "Y" makes up for that.
    const std::pair<wiremsg::Properties, bool> cases[] = {
        {{}, false},
        {{{"REPORTS_URL", "r"}, {"TP_108", "N"}}, false},
        {{{"REPORTS_URL", "r"}, {"TP_108", "N"}, {"TP_118", "Y"}}, true},
    };
    for (const auto& [properties, available] : cases) {
        Client client({.properties = properties});
        client.connect();
        EXPECT_EQ(ask(client, nullptr, 0) != -1, available);
    }
}

}  // namespace
}  // namespace quillmark::test
