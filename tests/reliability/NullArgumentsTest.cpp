/*
 * Passes null for the pointer arguments of the session's calls before, during and after a login,
 * and checks that the statuses and an order still take their usual course.
 */
#include "reliability/Occasions.h"

namespace quillmark::test {
namespace {

void passNullToEverything(IQmkSession& session) {
    session.subscribeSessionStatus(nullptr);
    session.unsubscribeSessionStatus(nullptr);
    session.subscribeResponse(nullptr);
    session.unsubscribeResponse(nullptr);
    session.sendRequest(nullptr);
    session.setTradingSession(nullptr, nullptr);
    session.getReportURL(nullptr, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, 0);
}

TEST(NullArguments, DoNoHarmBeforeDuringOrAfterALogin) {
    Client client({.properties = {{"REPORTS_URL", "https://reports.example/"}}});
    passNullToEverything(*client.session);
    // A login with four nulls runs the course of any failed one and ends in DISCONNECTED, so the
    // connect below starts from a logged-out session.
    client.session->login(nullptr, nullptr, nullptr, nullptr);
    EXPECT_THAT(client.statuses.take(3),
                testing::ElementsAre("CONNECTING", testing::StartsWith("failed: "), "DISCONNECTED"));

    client.connect();
    passNullToEverything(*client.session);
    sendOrder(*client.session);
    EXPECT_EQ(client.updates.take(1).size(), 1U);

    client.session->logout();
    passNullToEverything(*client.session);
    client.expectStatuses({"DISCONNECTING", "DISCONNECTED"});
}

}  // namespace
}  // namespace quillmark::test
