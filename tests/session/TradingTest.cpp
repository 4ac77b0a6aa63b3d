/*
 * Plays whole trading sessions against the simulated broker and checks what an application would
 * see in its tables, rows and events. Every test owns a Client, which logs in, sends requests and
 * collects replies and updates in journals. Callbacks fill those journals, so the tests wait for
 * an update or a state before they read what follows from it. Each expected update has to be
 * taken, or a later wait would end too early.
 */
#include "support/Client.h"

namespace quillmark::test {
namespace {

using enum QmkTableType;

// A failed ASSERT here leaves only this helper, not the calling test. On success the order's
// update has been taken, so the caller can read the table events of that order at once.
void fill(Client& client, const QmkRef<IQmkValueMap>& order) {
    const auto reply = client.ask(client.requests()->createRequestFromValueMap(order.get()));
    const auto reader = qmkAdopt(client.readers()->createOrderResponseReader(reply.response.get()));
    ASSERT_TRUE(reader && reader->isSuccessful()) << reply.error;
    EXPECT_STRNE(reader->getOrderID(), "");
    ASSERT_EQ(client.updates.take(1).size(), 1);
}

TEST(Trading, AnOrderGoesFromValueMapToLiveTables) {
    // Declared before the client and so destroyed after it, because the callbacks hold a reference
    // to this journal.
    Journal<std::string> events;
    const auto listener = qmkMake<TableCallbacks>();
    const auto record = [&](const char* what) {
        return [&events, what](const char*, IQmkRow* row) {
            // The numeric value of the table type is the index, so the names have to stand in the
            // order of the enumeration. An added order row is recorded as "order+".
            const char* const tables[] = {"offer",  "account", "order",  "trade",
                                          "closed", "message", "summary"};
            events.add(std::string(tables[static_cast<int>(row->getTableType())]) + what);
        };
    };
    listener->added = record("+");
    listener->changed = record("~");
    listener->deleted = record("-");
    Client client;
    client.connect();
    const auto forEachSubscription = [&](auto operation) {
        for (const auto type : {OFFERS, ACCOUNTS, ORDERS, TRADES, CLOSED_TRADES, SUMMARY}) {
            for (const int kind : {0, 1, 2})
                ((*client.table(type)).*operation)(QmkUpdateType{kind}, listener.get());
        }
    };
    forEachSubscription(&IQmkTable::subscribeUpdate);
    const auto equity = [&] {
        return qmkAdopt(client.table<IQmkAccountsTable>(ACCOUNTS)->getRow(0))->getEquity();
    };

    fill(client, marketOrder(*client.requests(), "3", "S", 100'000));
    // The order row comes and goes within one fill. The summary row is added, not changed, because
    // no trade was open in this instrument before.
    EXPECT_THAT(events.takeAll(),
                testing::ElementsAre("order+", "account~", "summary+", "trade+", "order-", "account~"));

    client.broker->tick("3", 124.99, 125.01);
    client.updates.take(1);
    EXPECT_THAT(events.takeAll(), testing::ElementsAre("account~", "summary~", "trade~", "offer~"));
    const auto trade = qmkAdopt(client.table<IQmkTradesTable>(TRADES)->getRow(0));
    // The three figures agree with each other: 2,499 hundredths are 24.99 a unit; 24.99 times
    // 100,000, divided by 125, the middle of the new prices, is 19,992; and that on top of 50,000
    // is the equity.
    EXPECT_NEAR(trade->getPL(), 2499, 1e-6);
    EXPECT_NEAR(trade->getGrossPL(), 19'992, 1e-6);
    EXPECT_NEAR(equity(), 69'992, 1e-6);

    // Passing the trade ID turns the opposite order into one that closes this trade. The equity
    // stays at 69,992, since an open profit only becomes a realised one.
    fill(client, marketOrder(*client.requests(), "3", "B", 100'000, trade->getTradeID()));
    EXPECT_THAT(events.takeAll(), testing::ElementsAre("order+", "account~", "summary~", "summary-", "trade-",
                                                       "closed+", "order-", "account~"));
    EXPECT_NEAR(equity(), 69'992, 1e-6);
    forEachSubscription(&IQmkTable::unsubscribeUpdate);
}

TEST(Trading, ARefreshBringsWhatAnEarlierLoginLeftOpen) {
    Client client;
    client.connect();
    fill(client, marketOrder(*client.requests(), "1", "B", 10'000));
    client.session->logout();
    // These two have to be taken first, because connect() expects the very next statuses to be
    // those of the new login.
    client.expectStatuses({"DISCONNECTING", "DISCONNECTED"});
    client.connect();

    const auto refresh = [&](QmkTableType type) {
        const auto table = client.table(type);
        table->refresh();
        EXPECT_TRUE(eventually([&] { return table->getStatus() != QmkTableStatus::REFRESHING; }));
        return table->getStatus();
    };
    for (const auto type : {OFFERS, ACCOUNTS, ORDERS, TRADES, CLOSED_TRADES, MESSAGES}) {
        EXPECT_EQ(refresh(type), QmkTableStatus::REFRESHED);
    }
    // The summary table was not refreshed itself, so its row has to follow from the others. A loss
    // of 2 on 10,000 units is 0.0002 a unit.
    EXPECT_NEAR(qmkAdopt(client.table<IQmkSummaryTable>(SUMMARY)->getRow(0))->getGrossPL(), -2, 1e-9);
    client.broker->rejectNext("Busy");
    EXPECT_EQ(refresh(TRADES), QmkTableStatus::FAILED);
}

TEST(Trading, ARefreshThatTheLoginOutlastsFailsAndTheTableStaysReadable) {
    Client client({.intercept = [](auto&) { return true; }});
    client.connect();
    const auto offers = client.table(OFFERS);
    const auto factory = client.requests();
    offers->refresh();
    client.session->logout();
    offers->refresh();
    // Read without waiting, so a refresh with no login has to fail before refresh() returns. The
    // three rows of the ended login stay.
    EXPECT_EQ(offers->getStatus(), QmkTableStatus::FAILED);
    EXPECT_EQ(offers->size(), 3);
    EXPECT_FALSE(factory->createTableRefreshRequest(OFFERS));
}

TEST(Trading, OnlyAnEqualRequestIdGivesAnEntryOrderItsStop) {
    const struct {
        const char* stopRequest;
        const char* entryRequest;
        bool stopFirst;
        bool linked;
    } cases[] = {
        {"R0", "R0", true, true}, {"R1", "R1", false, true}, {"", "", true, false},
        {"", "", false, false},   {"R4", "", true, false},   {"", "R5", false, false},
    };
    Client client;
    client.connect();
    const auto orders = client.table<IQmkOrdersTable>(ORDERS);
    for (const auto& c : cases) {
        // The index comes from the element's address, which works only because the loop takes each
        // case by reference. It keeps the row keys apart, since all cases share one client.
        const std::string n = std::to_string(&c - cases);
        // The stop protects a trade that entry order N opens on another instrument.
        const std::string stop = "ORDER;I;" + sim::row({{0, "S" + n},
                                                        {2, c.stopRequest},
                                                        {7, "1.19"},
                                                        {12, "2"},
                                                        {13, "S"},
                                                        {14, "1000"},
                                                        {27, "20"},
                                                        {32, "S"},
                                                        {33, "W"}});
        // Its own 7 in field 27 differs from the 20 of the stop, so the trail step shown tells
        // whether the two were linked.
        const std::string entry = "ORDER;I;" + sim::row({{0, "E" + n},
                                                         {2, c.entryRequest},
                                                         {7, "1.1"},
                                                         {12, "1"},
                                                         {13, "B"},
                                                         {14, "1000"},
                                                         {27, "7"},
                                                         {32, "LE"},
                                                         {33, "W"},
                                                         {43, "Y"}});
        client.broker->push(sim::Link::Trading, sim::update(c.stopFirst ? stop + entry : entry + stop));
        ASSERT_EQ(client.updates.take(1).size(), 1);
        QmkRef<IQmkOrderTableRow> shown;
        ASSERT_TRUE(orders->findRow(("E" + n).c_str(), shown.out()));
        EXPECT_EQ(std::pair(shown->getStop(), shown->getTrailStep()),
                  c.linked ? std::pair(1.19, 20) : std::pair(0.0, 7))
            << "case " << n;
    }
}

TEST(Trading, PriceHistoryComesOldestFirst) {
    Client client;
    client.connect();
    const auto factory = client.requests();
    const auto minute = qmkAdopt(qmkAdopt(factory->getTimeFrameCollection())->getByID("m1"));
    const auto reply = client.ask(factory->createMarketDataSnapshotRequest("GBP/USD", minute.get(), 3));
    const auto bars = qmkAdopt(client.readers()->createMarketDataSnapshotReader(reply.response.get()));
    ASSERT_TRUE(bars && bars->isBar() && bars->size() == 3);
    EXPECT_EQ(bars->getDate(0), 45293.5);
    EXPECT_EQ(bars->getAskClose(2), 1.2703);
    // ask() returns a null response when the failure callback has run.
    EXPECT_FALSE(client.ask(factory->createMarketDataSnapshotRequest("Unknown", minute.get(), 3)).response);
}

}  // namespace
}  // namespace quillmark::test
