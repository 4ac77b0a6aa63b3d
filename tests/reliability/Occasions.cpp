/*
 * Builds the lists of callbacks that the parameterised tests run through, each with its broker
 * settings, its starting state and a function that brings it about. A test calls prepare to reach
 * the starting state, subscribes its own listeners, and then calls that function with a Stage. The
 * functions capture nothing, because an occasion keeps them as plain function pointers, so
 * whatever they act on comes through the Stage.
 */
#include "reliability/Occasions.h"

namespace quillmark::test {
namespace {

using enum Occasion::Start;
using sim::Link;

void logIn(const Stage& stage) { stage.session->login("demo", "demo", kBrokerUrl, "Demo"); }
void logOut(const Stage& stage) { stage.session->logout(); }
void expire(const Stage& stage) { stage.broker.end(Link::Trading, wiremsg::SessionEnd::Expired); }
void openTrade(const Stage& stage) { sendOrder(*stage.session); }
void tick(const Stage& stage) { stage.broker.tick("1", 1.2, 1.2002); }
void refresh(const Stage& stage) { stage.trades->refresh(); }

}  // namespace

std::vector<Occasion> statusOccasions() {
    return {
        {"CONNECTING", LoggedOut, false, logIn},
        {"TRADING_SESSION_REQUESTED", LoggedOut, false, logIn, {.tradingSessions = {{"Main"}, {"Other"}}}},
        {"CONNECTED", LoggedOut, true, logIn, withPriceServer()},
        {"RECONNECTING", WithOneTrade, false, [](const Stage& stage) { stage.broker.drop(Link::Trading); }},
        {"PRICE_SESSION_RECONNECTING", WithOneTrade, false,
         [](const Stage& stage) { stage.broker.drop(Link::Price); }, withPriceServer()},
        {"DISCONNECTING", WithOneTrade, false, logOut},
        {"SESSION_LOST", WithOneTrade, false, expire},
        {"DISCONNECTED", WithOneTrade, false, expire},
    };
}

std::vector<Occasion> otherOccasions() {
    return {
        {"LoginFailed", LoggedOut, false,
         [](const Stage& stage) { stage.session->login("demo", "wrong", kBrokerUrl, "Demo"); }},
        {"RequestCompleted", WithOneTrade, true, openTrade},
        {"RequestFailed", WithOneTrade, true,
         [](const Stage& stage) {
             // Set before the order goes out, so that this order is the one refused.
             stage.broker.rejectNext("No.");
             openTrade(stage);
         }},
        {"TablesUpdates", WithOneTrade, true, tick},
        {"RowAdded", WithOneTrade, true, openTrade},
        {"RowChanged", WithOneTrade, true, tick, withPriceServer()},
        {"RowDeleted", WithOneTrade, true,
         [](const Stage& stage) {
             // Closes the first trade in the books. The map cannot be empty here, because the
             // occasion starts with one trade.
             sendOrder(*stage.session, stage.broker.books().trades.begin()->first.c_str());
         }},
        {"EachRow", WithOneTrade, true, [](const Stage& stage) { stage.trades->forEachRow(); }},
        {"TableRefreshing", WithOneTrade, true, refresh},
        {"TableRefreshed", WithOneTrade, true, refresh},
        // The broker leaves the refresh unanswered, so it is the logout that fails it.
        {"TableFailed",
         WithOneTrade,
         false,
         [](const Stage& stage) {
             refresh(stage);
             logOut(stage);
         },
         {.intercept = [](const wiremsg::IFieldGroup& request) { return request.getInt("9028") == 10; }}},
    };
}

std::vector<Occasion> occasionsBesideAWaitingLink() {
    const auto reconnect = [](const Stage& stage) {
        stage.broker.drop(Link::Trading);
        stage.broker.restore(Link::Trading);
    };
    return {{"CONNECTED", WithOneTrade, true, reconnect, withPriceServer(), true}};
}

void prepare(Client& client, const Occasion& occasion) {
    // Set before any login, since a login that offers several trading sessions waits for this
    // answer. The lambda holds a bare pointer: a counted reference would keep the session alive
    // after the client releases it.
    client.onStatus = [session = client.session.get()](QmkSessionStatusCode status) {
        if (status == QmkSessionStatusCode::TRADING_SESSION_REQUESTED) session->setTradingSession("Main", "");
    };
    if (occasion.start == LoggedOut) return;
    client.connect();
    sendOrder(*client.session);
    // The fill, and the three prices with which a price server greets.
    const std::size_t updates = client.broker->connections(Link::Price) ? 4 : 1;
    // Taking the updates here keeps them from arriving once the test has subscribed, where they
    // could pass for the provoked callback.
    EXPECT_EQ(client.updates.take(updates).size(), updates);
}

void sendOrder(IQmkSession& session, const char* closedTradeId) {
    const auto factory = qmkAdopt(session.getRequestFactory());
    if (!factory) return;
    // Without an id this is a buy of 1000 that opens a trade; with one it is a sell of 1000 that
    // names the trade to close.
    const auto order = marketOrder(*factory, "1", closedTradeId ? "S" : "B", 1000, closedTradeId);
    session.sendRequest(qmkAdopt(factory->createRequestFromValueMap(order.get())).get());
}

}  // namespace quillmark::test
