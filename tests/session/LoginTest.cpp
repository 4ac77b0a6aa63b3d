/*
 * Logs a session in and out against a simulated broker and checks which statuses are heard, in
 * which order, and what the session hands out at each stage. A test describes the broker with
 * BrokerSettings, whose hooks let it refuse, delay or inspect a login from inside. Statuses
 * collect in a journal, from which expectStatuses() and takeAll() remove them, so a list covers
 * only what came since the last look. Checks that must hold at the moment of a status run inside
 * onStatus, which is therefore set before the login starts.
 */
#include "support/Client.h"
#include "support/References.h"

namespace quillmark::test {
namespace {

using enum QmkSessionStatusCode;
using sim::BrokerSettings;
using sim::Link;
using Refusal = std::optional<std::string>;

// Makes a beforeLogin hook that refuses one link and accepts the other. An empty reason still
// refuses, because an optional holding "" has a value and nullopt has none. Only the pointer to
// the reason is captured, so the text must outlive the hook, as a literal does.
auto refusing(Link refused, const char* reason) {
    return [=](Link link, auto&&...) { return link == refused ? Refusal(reason) : std::nullopt; };
}

// Both callers take DISCONNECTED from the journal first and then check without waiting, so
// everything must already be gone when that status is announced.
void expectEverythingClosed(Client& client) {
    EXPECT_EQ(client.broker->connections(Link::Trading) + client.broker->connections(Link::Price), 0);
    EXPECT_FALSE(client.session->getLoginRules());
    EXPECT_FALSE(client.session->getTableManager());
    EXPECT_FALSE(client.session->getTradingSessionDescriptors());
    EXPECT_FALSE(client.requests());
    EXPECT_FALSE(client.readers());
}

// Runs all eight combinations of dialect, login data and price server.
TEST(Login, EveryDialectAndPathHasAllReadyBeforeConnected) {
    for (const char* dialect : {"NYR", "RTMP"}) {
        for (const bool loginData : {true, false}) {
            for (const bool priceServer : {false, true}) {
                SCOPED_TRACE(testing::Message() << dialect << loginData << priceServer);
                const bool rtmp = dialect[0] == 'R';
                const BrokerSettings settings{.dialect = dialect,
                                              .deliversLoginData = loginData,
                                              .properties = {{"BASE_TIME_ZONE", "Asia/Tokyo"}}};
                Client client(priceServer ? withPriceServer(settings) : settings);
                if (rtmp) client.session->useTableManager(QmkTableManagerMode::NONE);
                // Set before connect() because these checks ask what is ready while CONNECTED is
                // being announced; after connect() they would also pass for something that came
                // late.
                client.onStatus = [&](QmkSessionStatusCode status) {
                    if (status != CONNECTED) return;
                    EXPECT_EQ(!!qmkAdopt(client.session->getLoginRules()), loginData);
                    EXPECT_EQ(client.broker->connections(Link::Price), priceServer ? 1 : 0);
                    const auto converter = qmkAdopt(client.session->getTimeConverter());
                    // Tokyo is nine hours ahead of UTC and 9/24 is 0.375. Both numbers are exact
                    // in binary, so an exact comparison works.
                    EXPECT_EQ(converter->convert(41000, TimeZoneCode::UTC, TimeZoneCode::SERVER), 41000.375);
                };
                client.connect();

                const auto manager = qmkAdopt(client.session->getTableManager());
                EXPECT_EQ(!manager, rtmp);
                // The offers table is expected only with a table manager and delivered login data.
                // The && also keeps a null manager from being dereferenced in the RTMP runs.
                EXPECT_EQ(manager && qmkAdopt(manager->getTable(QmkTableType::OFFERS)), !rtmp && loginData);
                // Requests must work in every combination, including those where no table manager
                // or no login data exists.
                const auto reply =
                    client.ask(client.requests()->createTableRefreshRequest(QmkTableType::OFFERS));
                const auto offers = qmkAdopt(client.readers()->createOffersTableReader(reply.response.get()));
                ASSERT_TRUE(offers);
                EXPECT_STREQ(qmkAdopt(offers->getRow(2))->getInstrument(), "USD/JPY");

                client.session->logout();
                EXPECT_THAT(client.statuses.takeAll(), testing::ElementsAre("DISCONNECTING", "DISCONNECTED"));
                expectEverythingClosed(client);
            }
        }
    }
}

TEST(Login, AFailureIsReportedThenEverythingIsClosed) {
    const std::string unreachable = "Can't connected to server sim://test.";
    // The version is expected back exactly as the broker gave it, so "1.1" and "2" are not padded
    // to three parts.
    const auto tooNew = [](const std::string& version) {
        return "The minimum required version of Pelorant API is '" + version +
               "'. Please update your Pelorant API.";
    };
    // Each case spoils one stage of the login. Two of them combine conditions: a wrong password
    // together with version 0.9.9 names only the password, and a refusal with an empty reason
    // falls back to the text for an unreachable server.
    const struct {
        BrokerSettings settings;
        std::string error;
        const char* rejection = nullptr;
    } cases[] = {
        {{.isReachable = [](Link) { return false; }}, unreachable},
        {{.version = "1.0.4"}, tooNew("1.0.4")},
        {{.version = "1.1"}, tooNew("1.1")},
        {{.version = "2"}, tooNew("2")},
        {{.password = "other", .version = "0.9.9"}, "Wrong user name or password."},
        {{.version = "", .beforeLogin = refusing(Link::Trading, "")}, unreachable},
        {withPriceServer({.isReachable = [](Link link) { return link == Link::Trading; }}),
         "loadStationDescriptor of price feed server failed"},
        {withPriceServer({.beforeLogin = refusing(Link::Price, "No prices.")}), "No prices."},
        {{.deliversLoginData = false}, "Desc=Not now", "Not now"},
    };
    for (const auto& c : cases) {
        Client client(c.settings);
        // Arranged before the login, since the request to be rejected is sent while the login
        // runs. Its text then appears after "Desc=" in the error.
        if (c.rejection) client.broker->rejectNext(c.rejection);
        client.login();
        client.expectStatuses({"CONNECTING", "failed: " + c.error, "DISCONNECTED"});
        expectEverythingClosed(client);
    }
}

// The login pauses at TRADING_SESSION_REQUESTED until the callback chooses. Main takes no PIN, so
// even one with a semicolon is ignored, while Vip's is added to the login text as ";PIN=1234". A
// semicolon separates the fields of that text, so "1;PIN=1234" would add a field of its own and is
// refused. IDs are case-sensitive: "main" does not find "Main".
TEST(Login, TheTradingSessionIsChosenInsideTheCallback) {
    const std::vector<BrokerSettings::TradingSession> two{{"Main"}, {"Vip", "1234"}};
    const std::string wrongId = "failed: The wrong system id is specified.";
    const struct {
        std::vector<BrokerSettings::TradingSession> offered;
        const char* id;
        const char* pin;
        std::string outcome;
        // Stays empty for the refused choices, where no login text may reach the broker.
        const char* loginText = "";
    } cases[] = {
        {two, "Main", "ig;nored", "CONNECTED", "EXTRA=3,139,9,5,138"},
        {{two[1]}, "Vip", "1234", "CONNECTED", "EXTRA=3,139,9,5,138;PIN=1234"},
        {two, "Vip", nullptr, "failed: Wrong PIN."},
        {two, "Vip", "1;PIN=1234", "failed: The PIN must not contain a semicolon."},
        {two, "main", "", wrongId},
        {{}, nullptr, nullptr, wrongId},
    };
    for (const auto& c : cases) {
        // Declared before the client, because the hook writes to it by reference for as long as
        // the client lives.
        std::string loginText;
        Client client({.tradingSessions = c.offered, .beforeLogin = [&](Link, auto&, const auto& request) {
                           loginText = request.extra;
                           return Refusal();
                       }});
        client.onStatus = [&](QmkSessionStatusCode status) {
            if (status != TRADING_SESSION_REQUESTED) return;
            const auto offered = qmkAdopt(client.session->getTradingSessionDescriptors());
            // On a failure this leaves only the callback, not the test, and no trading session is
            // then chosen.
            ASSERT_EQ(offered->size(), c.offered.size());
            // One past the end gives null instead of an error.
            EXPECT_FALSE(offered->get(offered->size()));
            // With nothing offered, size() - 1 is out of range too, so the block is skipped.
            // Otherwise the last one is Vip in every case.
            if (const auto last = qmkAdopt(offered->get(offered->size() - 1))) {
                EXPECT_STREQ(last->getID(), "Vip");
                EXPECT_STREQ(last->getName(), "Vip desk");
                EXPECT_STREQ(last->getDescription(), "The trading session Vip");
                EXPECT_TRUE(last->requiresPin());
            }
            client.session->setTradingSession(c.id, c.pin);
        };
        client.login();
        client.expectStatuses({"CONNECTING", "TRADING_SESSION_REQUESTED", c.outcome});
        EXPECT_EQ(loginText, c.loginText);
    }
}

TEST(Login, TheServersSeeWhoIsLoggingInAndWithWhichSettings) {
    CQmkTransport::setProxy("proxy.example", 8080, "agent", "secret");
    CQmkTransport::setCAInfo("roots.pem");
    CQmkTransport::setNumberOfReconnections(3);
    Journal<std::string> seen;
    Client client(withPriceServer({.beforeLogin = [&](Link, wiremsg::IPeer& peer, const auto& request) {
        const wiremsg::ClientInfo& info = peer.getClientInfo();
        const wiremsg::Settings& settings = info.settings;
        // The 3 set above is expected as reloginAttempts. The 10 reconnect attempts and the
        // timeout of 180'000 are not set by this test.
        EXPECT_EQ(std::tie(settings.proxyHost, settings.proxyPort, settings.proxyUser, settings.proxyPassword,
                           settings.caInfo, settings.reloginAttempts, settings.reconnectAttempts,
                           settings.tcpTimeout),
                  std::tuple("proxy.example", 8080, "agent", "secret", "roots.pem", 3U, 10U, 180'000));
        // The trading login carries no ticket and gets an empty one here, hence the bare "|||" at
        // the end of its entry. The price login brings the trading login's session, "S1" and
        // "Main", along.
        const auto ticket = request.priceTicket.value_or(wiremsg::PriceTicket());
        seen.add(info.connection + "|" + info.product + "|" + request.tradingSession.getID() + "|" +
                 request.tradingSession.getSubID() + "|" + std::to_string(peer.getOptions()) + "|" +
                 ticket.sessionId + "|" + ticket.subId + "|" + ticket.traderId);
        return Refusal();
    }}));
    client.connect();
    // Two entries in this order also show that each link logs in once, trading first.
    EXPECT_THAT(seen.takeAll(), testing::ElementsAre("Demo|Pelorant|VELT|Main|0|||",
                                                     "Prices|QMK2|VELT|Prices|1022|S1|Main|7"));
    QmAtLoad();
}

TEST(Login, WithoutPricesThereIsNoPriceLoginAndNoTick) {
    Client client(withPriceServer());
    // Has to come before the login, which decides by it whether to open a price link, although the
    // broker offers a price server.
    client.session->setPriceUpdateMode(1);
    client.connect();
    EXPECT_EQ(client.broker->connections(Link::Price), 0);
    client.broker->tick("1", 2, 3);
    // Waiting for an answer to a request made after the tick gives an unwanted update time to
    // arrive before the journal is found empty.
    client.ask(client.requests()->createTableRefreshRequest(QmkTableType::MESSAGES));
    EXPECT_TRUE(client.updates.takeAll().empty());
}

TEST(Login, CallsInTheWrongStatusAreIgnored) {
    Gate serverAnswers;
    // Holds the login at its first step until the gate opens, so that the calls below surely fall
    // into CONNECTING.
    Client client({.isReachable = [&](Link) { return serverAnswers.wait(); }});
    client.session->logout();
    client.login();
    client.login("a second, wrong login");
    // Ignored at this stage, so CONNECTED still follows. Once the login waits for its initial
    // replies, a logout does take effect, as
    // LogoutEndsTheWaitForInitialRepliesAndTheNextLoginStartsClean shows.
    client.session->logout();
    client.session->useTableManager(QmkTableManagerMode::NONE);
    EXPECT_FALSE(client.requests());
    serverAnswers.open();
    client.expectStatuses({"CONNECTING", "CONNECTED"});

    client.session->logout();
    client.session->logout();
    client.expectStatuses({"DISCONNECTING", "DISCONNECTED"});
    client.connect();
    // The mode asked for during the first login was dropped, not kept for the next one.
    EXPECT_TRUE(qmkAdopt(client.session->getTableManager()));
    EXPECT_EQ(client.broker->connections(Link::Trading), 1);
}

TEST(Login, LogoutEndsTheWaitForInitialRepliesAndTheNextLoginStartsClean) {
    Journal<std::string> withheld;
    std::atomic<bool> withholding = true;
    Client client({.deliversLoginData = false, .intercept = [&](const wiremsg::IFieldGroup& request) {
                       // Returning true swallows the request. Other requests leave at the first
                       // condition without using up the flag, and exchange() lets only the first
                       // match be withheld, so the second login gets its reply.
                       if (request.getInt("9028") != 138 || !withholding.exchange(false)) return false;
                       withheld.add(request.getString("112"));
                       return true;
                   }});
    client.login();
    // Waits until the request has reached the broker, which places the logout inside the wait for
    // its reply.
    const std::string requestId = withheld.take(1).at(0);
    client.session->logout();
    client.expectStatuses({"CONNECTING", "DISCONNECTING", "DISCONNECTED"});

    client.connect();
    // The late reply to the first login's request arrives in the second login. It must not pass
    // for the answer to a new request, which therefore needs a different ID.
    client.broker->push(Link::Trading, sim::reply(requestId, "0"));
    EXPECT_NE(client.ask(client.requests()->createTableRefreshRequest(QmkTableType::OFFERS)).requestId,
              requestId);
}

TEST(Login, CanBeRetriedFromDisconnected) {
    Client client;
    client.onStatus = [&](QmkSessionStatusCode status) {
        // The session must already accept a login while DISCONNECTED is still being announced.
        if (status == DISCONNECTED) client.login();
    };
    client.login("wrong");
    client.expectStatuses(
        {"CONNECTING", "failed: Wrong user name or password.", "DISCONNECTED", "CONNECTING", "CONNECTED"});
}

TEST(Login, EveryListenerHearsTheStatusesOnceAndInOrderWhenAnEarlierOneLogsOut) {
    Journal<std::string> heard;
    const auto later = qmkMake<StatusCallbacks>();
    later->status = [&](QmkSessionStatusCode status) {
        heard.add(nameOf(status));
        // An exception from a listener must neither stop the session nor cost this listener the
        // later statuses.
        throw std::runtime_error("dropped");
    };
    Client client;
    client.session->subscribeSessionStatus(later.get());
    // Subscribing twice counts once: four statuses are heard, not eight, and a single unsubscribe
    // below gives back the session's only reference.
    client.session->subscribeSessionStatus(later.get());
    client.onStatus = [&](QmkSessionStatusCode status) {
        // Logs out while CONNECTED is still being handed round. The later listener must
        // nevertheless hear CONNECTED before DISCONNECTING.
        if (status == CONNECTED) client.session->logout();
    };
    client.login();
    EXPECT_THAT(heard.take(4),
                testing::ElementsAre("CONNECTING", "CONNECTED", "DISCONNECTING", "DISCONNECTED"));
    client.session->unsubscribeSessionStatus(later.get());
    EXPECT_EQ(referencesOf(*later), 1);
}

TEST(Login, TheRulesHoldTheLoginData) {
    Client client({.properties = {{"TRAILING_FLUCTUATE", "Y"}, {"TRAILING_FLUCTUATE_PTS_MAX", "900"}}});
    client.connect();
    const auto rules = qmkAdopt(client.session->getLoginRules());
    EXPECT_TRUE(rules->isTableLoadedByDefault(QmkTableType::OFFERS));
    EXPECT_FALSE(rules->isTableLoadedByDefault(QmkTableType::TRADES));
    // A table that is not loaded by default has no stored response, so null is expected.
    EXPECT_FALSE(rules->getTableRefreshResponse(QmkTableType::TRADES));

    const auto accounts = qmkAdopt(rules->getTableRefreshResponse(QmkTableType::ACCOUNTS));
    EXPECT_EQ(accounts->getType(), QmkResponseType::ACCOUNTS_TABLE);
    // The reader is released at the end of this statement, while the row is used further down and
    // so has to stay valid without it.
    const auto account =
        qmkAdopt(qmkAdopt(client.readers()->createAccountsTableReader(accounts.get()))->getRow(0));
    const auto settings = qmkAdopt(rules->getTradingSettingsProvider());
    EXPECT_DOUBLE_EQ(settings->getMargin("EUR/USD", account.get()), 20);
    EXPECT_EQ(settings->getTrailingStepMax(), 900);
    EXPECT_TRUE(qmkAdopt(rules->getPermissionChecker())->isFluctuateTrailingStopAllowed());

    const auto properties = qmkAdopt(rules->getSystemPropertiesResponse());
    // The temporary reader lives until the comparison is done, which keeps the returned text valid
    // for it.
    EXPECT_STREQ(qmkAdopt(client.readers()->createSystemPropertiesReader(properties.get()))
                     ->findProperty("BASE_CRNCY"),
                 "USD");
}

// Unsubscribing drops the last reference, so the destructor runs inside that call and calls
// unsubscribe again for the same listener. The nested call must neither block nor destroy it a
// second time.
TEST(Login, AStatusListenerMayUnsubscribeItselfInItsDestructor) {
    struct Tidy : StatusCallbacks {
        Tidy(IQmkSession& own, int& count) : session(own), destructions(count) {}
        ~Tidy() override {
            ++destructions;
            session.unsubscribeSessionStatus(this);
        }
        IQmkSession& session;
        int& destructions;
    };
    Client client;
    int destructions = 0;
    auto listener = qmkMake<Tidy>(*client.session, destructions);
    // A plain pointer, because a counted one would keep the listener alive and its destructor
    // would not run in the unsubscribe below.
    IQmkSessionStatus* const heldBySessionAlone = listener.get();
    client.session->subscribeSessionStatus(heldBySessionAlone);
    listener.reset();
    client.session->unsubscribeSessionStatus(heldBySessionAlone);
    EXPECT_EQ(destructions, 1);
}

}  // namespace
}  // namespace quillmark::test
