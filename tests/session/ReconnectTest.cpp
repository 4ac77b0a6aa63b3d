/*
 * Cuts, restores and ends the links of a simulated broker and checks which statuses follow and
 * whether the session works afterwards. Losing the trading link takes the price link with it and
 * both are built anew, whereas losing the price link leaves trading updates flowing. Where the
 * moment matters, a hook in the broker drops a link or waits at a gate in the middle of a login or
 * a close. Where two orders are possible, a test repeats rounds and accepts either.
 */
#include <atomic>

#include "support/Client.h"

namespace quillmark::test {
namespace {

using sim::Link;
using wiremsg::SessionEnd;
using Refusal = std::optional<std::string>;

// Gives 0 for an offer that is not in the table. The condition runs first and fills the row, so
// getBid() is called only on a row that was found.
double bidOf(Client& client, const char* offerId) {
    QmkRef<IQmkOfferTableRow> row;
    return client.table<IQmkOffersTable>(QmkTableType::OFFERS)->findRow(offerId, row.out()) ? row->getBid()
                                                                                            : 0;
}

/// A request is answered, and exactly once.
void expectToWork(Client& client) {
    // The second round is what proves "once": a duplicate of the first reply would be taken for
    // the second answer and carry the wrong ID.
    for (int i = 0; i < 2; ++i) {
        auto* const request = client.requests()->createTableRefreshRequest(QmkTableType::MESSAGES);
        const std::string id = request->getRequestID();
        EXPECT_EQ(client.ask(request).requestId, id);
    }
}

// The table and the checker are fetched before the drop and used after it, so they must be the
// same objects with new contents. The changed property shows up through the old checker, while
// code 88, for which nothing was set, stays enabled.
TEST(Reconnect, TheSameDeskIsRefilledAndKeepsItsDefaultPermissions) {
    Client client;
    client.connect();
    const auto offers = client.table(QmkTableType::OFFERS);
    const auto checker = qmkAdopt(qmkAdopt(client.session->getLoginRules())->getPermissionChecker());

    client.broker->drop(Link::Trading);
    client.expectStatuses({"RECONNECTING"});
    EXPECT_FALSE(client.requests());
    // Sent while the link is down, so the broker holds it until the link is back.
    client.broker->tick("1", 1.5, 1.6);
    client.broker->setProperty("TP_87", "N");
    // Checked inside the callback: by the time CONNECTED is announced, the table must already hold
    // the new price.
    client.onStatus = [&](QmkSessionStatusCode) { EXPECT_EQ(bidOf(client, "1"), 1.5); };
    client.broker->restore(Link::Trading);
    client.expectStatuses({"CONNECTED"});

    EXPECT_EQ(client.table(QmkTableType::OFFERS), offers);
    EXPECT_EQ(checker->checkCode88("EUR/USD"), PermissionStatus::PERMISSION_ENABLED);
    EXPECT_EQ(checker->checkCode87("EUR/USD"), PermissionStatus::PERMISSION_DISABLED);
    expectToWork(client);
    EXPECT_EQ(client.updates.takeAll().size(), 1) << "the tick that was held, once";
}

TEST(Reconnect, ALoginWithoutTablesIsRefilledWithoutThem) {
    Client client;
    client.session->useTableManager(QmkTableManagerMode::NONE);
    client.connect();
    client.broker->drop(Link::Trading);
    client.broker->restore(Link::Trading);
    client.expectStatuses({"RECONNECTING", "CONNECTED"});
    expectToWork(client);
}

TEST(Reconnect, ThePriceLoginIsMadeAnewAfterTheTradingLink) {
    Client client(withPriceServer());
    client.connect();
    client.broker->drop(Link::Trading);
    client.expectStatuses({"RECONNECTING"});
    // Checked without waiting, because the price link must be closed before RECONNECTING is
    // announced.
    EXPECT_EQ(client.broker->connections(Link::Price), 0);
    client.broker->restore(Link::Trading);
    client.expectStatuses({"CONNECTED"});
    EXPECT_EQ(client.broker->connections(Link::Price), 1);
    client.broker->tick("1", 1.5, 1.6);
    // The tick travels on its own, so this check has to wait, unlike the connection counts above.
    EXPECT_TRUE(eventually([&] { return bidOf(client, "1") == 1.5; }));
}

// A thread that is announcing already delivers at once whatever is posted, here the one that logs out: so
// RECONNECTING may be posted only once the old price link is closed.
TEST(Reconnect, NobodyHearsOfTheReconnectWhileTheOldPriceLinkIsBeingClosed) {
    // The first gate reports that the close has begun and the second holds it there. Both are
    // declared before the client, since its hook refers to them.
    Gate priceLinkCloses;
    Gate mayClose;
    std::atomic<bool> holdsCloses = false;
    sim::BrokerSettings settings = withPriceServer();
    settings.beforeClose = [&](Link link) {
        // Lets every close pass until the test arms the flag, so only the one caused by the drop
        // is held.
        if (link != Link::Price || !holdsCloses) return;
        priceLinkCloses.open();
        EXPECT_TRUE(mayClose.wait());
    };
    Client client(settings);
    client.connect();
    holdsCloses = true;
    client.broker->drop(Link::Trading);
    ASSERT_TRUE(priceLinkCloses.wait());
    client.session->logout();
    // Arrives while the close is still held. RECONNECTING is missing from the list because the
    // logout came before it could be posted.
    client.expectStatuses({"DISCONNECTING", "DISCONNECTED"});
    mayClose.open();
}

TEST(Reconnect, WhileThePriceLinkIsDownUpdatesAreAppliedButNothingIsSent) {
    Client client(withPriceServer());
    client.connect();
    client.broker->drop(Link::Price);
    client.expectStatuses({"PRICE_SESSION_RECONNECTING"});
    // Without the price link readers() gives null, yet requests() still serves to build an order,
    // which then is not sent.
    EXPECT_FALSE(client.readers());
    const auto order = marketOrder(*client.requests(), "1", "B", 1000);
    client.session->sendRequest(qmkAdopt(client.requests()->createRequestFromValueMap(order.get())).get());
    EXPECT_TRUE(client.broker->books().trades.empty());

    const auto trades = client.table(QmkTableType::TRADES);
    trades->refresh();
    // The refresh needs a request and fails, but the update pushed on the trading link below is
    // still applied to the same table.
    EXPECT_EQ(trades->getStatus(), QmkTableStatus::FAILED);
    client.broker->push(Link::Trading, sim::update("TRADE;I;T1;\n"));
    EXPECT_TRUE(eventually([&] { return trades->size() == 1; }));

    client.broker->restore(Link::Price);
    client.expectStatuses({"CONNECTED"});
    expectToWork(client);
}

TEST(Reconnect, AFailedPriceReloginClosesOnlyThePriceLink) {
    Client client(withPriceServer());
    client.connect();
    client.broker->drop(Link::Price);
    client.broker->refuseRelogin(Link::Price);
    // Has to be polled for, because giving up the price link is not announced: the list below goes
    // straight from PRICE_SESSION_RECONNECTING to DISCONNECTING.
    EXPECT_TRUE(eventually([&] { return client.broker->connections(Link::Price) == 0; }));
    EXPECT_EQ(client.broker->connections(Link::Trading), 1);
    EXPECT_TRUE(client.requests());
    client.session->logout();
    client.expectStatuses({"PRICE_SESSION_RECONNECTING", "DISCONNECTING", "DISCONNECTED"});
}

// Six rounds, two links by three reasons, on one client, so each connect() also shows that a lost
// session can log in again. A refused relogin ends the session only on the trading link.
TEST(Reconnect, TheSessionIsLostWhenEitherServerEndsItOrTheReloginFails) {
    Client client(withPriceServer());
    for (const Link link : {Link::Trading, Link::Price}) {
        for (const auto reason : {SessionEnd::Expired, SessionEnd::Shutdown, SessionEnd::ForcedOff}) {
            client.connect();
            client.broker->end(link, reason);
            client.expectStatuses({"SESSION_LOST", "DISCONNECTED"});
            EXPECT_EQ(client.broker->connections(Link::Trading) + client.broker->connections(Link::Price), 0);
        }
    }
    client.connect();
    client.broker->drop(Link::Trading);
    client.broker->refuseRelogin(Link::Trading);
    client.expectStatuses({"RECONNECTING", "SESSION_LOST", "DISCONNECTED"});
    client.connect();
}

TEST(Reconnect, ALogoutThatRacesALossEndsInOneDisconnected) {
    Client client(withPriceServer());
    for (int round = 0; round < 50; ++round) {
        client.connect();
        client.broker->end(round % 2 ? Link::Trading : Link::Price, SessionEnd::Expired);
        client.session->logout();
        // Whichever comes first, the loss or the logout, names the first status; the other must
        // not add a second ending.
        ASSERT_THAT(client.statuses.take(2),
                    testing::ElementsAre(testing::AnyOf("SESSION_LOST", "DISCONNECTING"), "DISCONNECTED"));
    }
}

TEST(Reconnect, ADropDuringThePriceLoginSupersedesIt) {
    Gate firstPriceLoginArrived, firstPriceLoginAnswered;
    std::atomic<int> priceLogins = 0;
    Client client(withPriceServer({.beforeLogin = [&](Link link, auto&&...) {
        // Only price logins are counted, since the && stops at the trading link, and only the
        // first of them is held.
        if (link == Link::Price && ++priceLogins == 1) {
            firstPriceLoginArrived.open();
            firstPriceLoginAnswered.wait();
        }
        return Refusal();
    }}));
    client.login();
    ASSERT_TRUE(firstPriceLoginArrived.wait());
    client.broker->drop(Link::Trading);
    client.expectStatuses({"CONNECTING", "RECONNECTING"});
    EXPECT_EQ(client.broker->connections(Link::Price), 0);
    // The answer to the superseded login comes after its link is gone. It must change nothing: the
    // journal is empty at the end and exactly two price logins were made.
    firstPriceLoginAnswered.open();

    client.broker->restore(Link::Trading);
    client.expectStatuses({"CONNECTED"});
    EXPECT_EQ(priceLogins, 2);
    expectToWork(client);
    EXPECT_TRUE(client.statuses.takeAll().empty());
}

// The drop may be heard before or after the login job is done, so CONNECTED may or may not come first.
TEST(Reconnect, ALinkThatDropsAsItsLoginIsAcceptedIsNeverLeftAsConnected) {
    for (int round = 0; round < 20; ++round) {
        const Link dropped = round % 2 ? Link::Trading : Link::Price;
        Client client(withPriceServer({.beforeLogin = [&](Link link, wiremsg::IPeer& peer, auto&) {
            // Drops the link and then accepts the login, so the loss and the success reach the
            // session at nearly the same time.
            if (link == dropped) peer.dropLink();
            return Refusal();
        }}));
        client.login();
        client.expectStatuses({"CONNECTING"});
        std::string status = client.statuses.take(1).at(0);
        if (status == "CONNECTED") status = client.statuses.take(1).at(0);
        EXPECT_EQ(status, dropped == Link::Trading ? "RECONNECTING" : "PRICE_SESSION_RECONNECTING");
        client.broker->restore(dropped);
        client.expectStatuses({"CONNECTED"});
        expectToWork(client);
    }
}

TEST(Reconnect, UpdatesDuringThePriceLoginWaitForConnected) {
    for (const bool loginData : {true, false}) {
        // The hook needs the broker that the client creates, so the pointer is filled in after
        // construction and before connect(), when the hook first runs.
        sim::Broker* broker = nullptr;
        Client client(
            withPriceServer({.deliversLoginData = loginData, .beforeLogin = [&](Link link, auto&&...) {
                                 if (link == Link::Price)
                                     broker->push(Link::Trading, sim::update("MAIL;I;M1;\n"));
                                 return Refusal();
                             }}));
        broker = client.broker.get();
        client.connect();
        int messages = 0;
        for (const auto& update : client.updates.take(4)) {  // With the first price of each of three offers.
            const auto reader = qmkAdopt(client.readers()->createTablesUpdatesReader(update.get()));
            // Adds one for an update of the messages table and nothing for a price, so a total of
            // 1 means the mail was neither lost nor repeated.
            messages += reader->getUpdateTable(0) == QmkTableType::MESSAGES;
        }
        EXPECT_EQ(messages, 1);
    }
}

// Some of the rounds hear of the loss before the price login is done, and so never come to CONNECTED.
TEST(Reconnect, TradingUpdatesArriveAfterThePriceLinkWasGivenUpDuringItsLogin) {
    for (int round = 0; round < 20; ++round) {
        sim::Broker* broker = nullptr;
        const auto giveUpPrices = [&](Link link, auto&&...) {
            if (link == Link::Price) {
                broker->drop(link);
                broker->refuseRelogin(link);
            }
            return Refusal();
        };
        Client client(withPriceServer({.beforeLogin = giveUpPrices}));
        broker = client.broker.get();
        client.login();
        // Waits for requests() instead of a status, because CONNECTED comes in only some of the
        // rounds.
        ASSERT_TRUE(eventually([&] { return !!client.requests(); }));
        broker->push(Link::Trading, sim::update("MAIL;I;M1;\n"));
        ASSERT_EQ(client.updates.take(1).size(), 1);
    }
}

}  // namespace
}  // namespace quillmark::test
