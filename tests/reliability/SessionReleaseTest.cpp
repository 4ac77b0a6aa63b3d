#include <atomic>
#include <chrono>
#include <thread>

#include "reliability/Occasions.h"

namespace quillmark::test {
namespace {

using sim::Link;

bool hasNoConnections(const sim::Broker& broker) {
    return broker.connections(Link::Trading) + broker.connections(Link::Price) == 0;
}

/// The application's thread releases the session for the last time when a status has been heard.
class SessionRelease : public testing::TestWithParam<Occasion> {
protected:
    void releaseOnceHeard(const std::function<void()>& restOfCallback) {
        prepare(client, GetParam());
        const auto listener = qmkMake<StatusCallbacks>();
        listener->status = [&](QmkSessionStatusCode status) {
            if (nameOf(status) != GetParam().callback) return;
            heard.open();
            restOfCallback();
        };
        session->subscribeSessionStatus(listener.get());
        session->subscribeResponse(responses.get());
        const std::jthread cause(GetParam().provoke, Stage{*client.broker, session, nullptr});
        EXPECT_TRUE(heard.wait());

        client.session.reset();
        EXPECT_TRUE(isSoleOwner(*listener));
        EXPECT_TRUE(isSoleOwner(*responses));
        EXPECT_TRUE(hasNoConnections(*client.broker));
    }

    Gate heard;
    const QmkRef<ResponseCallbacks> responses = qmkMake<ResponseCallbacks>();
    Client client{GetParam().settings};
    IQmkSession* const session = client.session.get();
};

TEST_P(SessionRelease, ClosesTheConnectionsAndLetsGoOfTheListeners) {
    releaseOnceHeard([] {});
}

// A listener cannot hold a reference to its session, or no release would be the last.
TEST_P(SessionRelease, WaitsForARunningCallbackThatStillCallsTheSession) {
    std::atomic<bool> finished{false};
    releaseOnceHeard([&] {
        EXPECT_TRUE(eventually([&] { return isSoleOwner(*responses); })) << "the release has not begun";
        EXPECT_TRUE(eventually([&] { return !qmkAdopt(session->getTableManager()); }));
        session->subscribeResponse(responses.get());
        session->getServerTime();
        EXPECT_TRUE(qmkAdopt(session->getTimeConverter()));
        session->logout();
        session->login("demo", "demo", kBrokerUrl, "Demo");
        finished = true;
    });
    EXPECT_TRUE(finished);
}

INSTANTIATE_TEST_SUITE_P(Statuses, SessionRelease, testing::ValuesIn(statusOccasions()),
                         testing::PrintToStringParamName());

// The steps between two statuses have no callback to stop at, so the release is tried ever later.
TEST(SessionReleaseDuringLogin, LeavesNothingBehindAtAnyMoment) {
    for (const bool deliversLoginData : {true, false}) {
        for (int delay = 0; delay < 200 && !HasFailure(); ++delay) {
            Gate accepted;
            Client client(
                withPriceServer({.deliversLoginData = deliversLoginData, .beforeLogin = [&](auto&&...) {
                                     accepted.open();
                                     return std::nullopt;
                                 }}));
            const auto listener = qmkMake<StatusCallbacks>();
            client.session->subscribeSessionStatus(listener.get());
            client.login();
            ASSERT_TRUE(accepted.wait());
            for (int i = 0; i < delay * 10 && !client.readers(); ++i) client.broker->books();
            // Nothing that it waits for takes long here: a release that waits for its whole limit waits for
            // what never comes.
            const auto releaseBegan = std::chrono::steady_clock::now();
            client.session.reset();
            EXPECT_LT(std::chrono::steady_clock::now() - releaseBegan, kDeadline);
            EXPECT_TRUE(isSoleOwner(*listener));
            EXPECT_TRUE(hasNoConnections(*client.broker));
            EXPECT_THAT(client.statuses.takeAll(), testing::Not(testing::Contains("DISCONNECTED")));
        }
    }
}

}  // namespace
}  // namespace quillmark::test
