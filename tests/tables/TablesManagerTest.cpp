/*
 * Checks the manager as a whole: the life of its tables across modes, the handling of a batch of
 * changes, the end of a login and the work of several threads. Changes enter through the fake
 * session and are applied one after the other under the table lock, while listeners run in between
 * and may even end the login. Results are read from the rows and from the journal of events.
 */
#include <thread>

#include "support/References.h"
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using enum QmkUpdateType;

using Manager = TablesFixture;

TEST_F(Manager, MakesItsTablesOnceAndDropsThemWithTheMode) {
    // Takes a plain number so that types outside the enum can be asked for. It also fetches the
    // current tables, while the fixture's table() keeps returning those of the first mode.
    const auto tableOf = [&](int type) {
        return qmkAdopt(manager->getTable(static_cast<QmkTableType>(type)));
    };
    tick("1", 1.2, 1.2);
    // Going from one mode with tables to the other keeps the same tables with their rows, and adds
    // no second listener.
    manager->setMode(QmkTableManagerMode::TABLES_WITH_READERS, session);
    for (int type = 0; type < 7; ++type) EXPECT_EQ(static_cast<int>(tableOf(type)->getType()), type);
    EXPECT_FALSE(tableOf(7) || tableOf(-1));
    EXPECT_EQ(tableOf(0)->size(), 1);
    EXPECT_EQ(session->listeners.size(), 1U);

    manager->setMode(QmkTableManagerMode::NONE, session);
    EXPECT_FALSE(tableOf(0));
    EXPECT_TRUE(session->listeners.empty());

    manager->setMode(QmkTableManagerMode::TABLES, session);
    EXPECT_EQ(tableOf(0)->size(), 0);
    EXPECT_EQ(tableOf(0)->getStatus(), QmkTableStatus::INITIAL);
    tableOf(0)->refresh();
    EXPECT_EQ(tableOf(0)->getStatus(), QmkTableStatus::REFRESHING);
}

TEST_F(Manager, AppliesChangesInOrderAndSkipsThoseThatItCannot) {
    std::string deletedText;
    // The deletion is pushed with a key only, so the text read here shows that the stored row is
    // announced and not the pushed one.
    onEvent = [&](const std::string& event, IQmkRow* announced) {
        if (event == "-message M") deletedText = static_cast<MessageRow*>(announced)->getText();
    };
    // The first five changes leave no trace: an update and a deletion of an absent row, an unknown
    // kind, an unknown table and a null row. The update that repeats the text raises no event
    // either, and an insert over a stored row counts as a change.
    session->push({
        change<MessageRow>(UPDATE, {.msgID = "M"}),
        change<MessageRow>(DELETE, {.msgID = "M"}),
        change<MessageRow>(UNKNOWN, {.msgID = "M"}),
        {INSERT, QmkTableType::UNKNOWN, nullptr},
        {INSERT, QmkTableType::OFFERS, nullptr},
        change<MessageRow>(INSERT, {.msgID = "M", .text = "first"}),
        change<MessageRow>(UPDATE, {.msgID = "M", .text = "first"}),
        change<MessageRow>(UPDATE, {.msgID = "M", .text = "second"}),
        change<MessageRow>(INSERT, {.msgID = "M", .text = "third"}),
        change<MessageRow>(DELETE, {.msgID = "M"}),
        change<ClosedTradeRow>(INSERT, {.tradeID = "C"}),
        change<AccountRow>(INSERT, {.accountID = "A"}),
    });
    EXPECT_EQ(heard(),
              (Texts{"+message M", "~message M", "~message M", "-message M", "+closed C", "+account A"}));
    EXPECT_EQ(deletedText, "third");
    EXPECT_TRUE(qmkAdopt(qmkAdopt(row<AccountRow>("A")->getColumns())->find("Equity")));
}

TEST_F(Manager, AnUpdateWithoutATimeLeavesTheServerTime) {
    session->push({}, 45000.5);
    // A time of 0 means that the update carries none.
    session->push({}, 0);
    session->listeners.front()->onTablesUpdates(qmkMake<FakeResponse>().get());
    EXPECT_EQ(session->serverTime, 45000.5);
}

TEST_F(Manager, TablesStayReadableAfterAListenerEndsTheLoginInMidUpdate) {
    put<AccountRow>({.accountID = "A", .balance = 1000});
    put<TradeRow>(buy("T", 1.2));
    put<OrderRow>({.orderID = "O", .offerID = "1"});
    // Ends the login in the first callback of the batch. The price is still worked through to the
    // account, but the deletion after it is dropped, so trade T can be read below.
    onEvent = [&](const std::string&, IQmkRow*) {
        if (manager) manager->disconnect();
        manager.reset();
    };
    session->push(
        {{INSERT, QmkTableType::OFFERS, offerRow("1", 1.2005, 1.2005)}, change<TradeRow>(DELETE, {"T"})});
    // Only the fixture still holds the session; the manager and its tables have let go of it.
    EXPECT_EQ(session.use_count(), 1);
    heard();

    table(QmkTableType::TRADES).refresh();
    EXPECT_EQ(heard(), Texts{});
    EXPECT_EQ(session->sent, Texts{});
    // The buy from 1.2 gains 5 points worth 1 each at 1.2005, on top of the balance of 1000.
    EXPECT_NEAR(row<AccountRow>("A")->getEquity(), 1005, kTolerance);
    EXPECT_NEAR(row<TradeRow>("T")->getGrossPL(), 5, kTolerance);
    // The remaining reference is the one that the fixture holds.
    EXPECT_EQ(referencesOf(table(QmkTableType::TRADES)), 1);
}

TEST_F(Manager, TotalsHoldWhenPricesAndTradesArriveOnTwoThreads) {
    constexpr int kTrades = 200;
    put<AccountRow>({.accountID = "A"});
    {
        // The thread is joined at the end of the block, so the totals are read after both sides
        // have finished.
        const std::jthread prices([&] {
            // The bid falls from 1.22 to 1.2001, so in the end each of the 200 trades is one point
            // up, worth 1, whatever the interleaving.
            for (int points = 200; points > 0; --points) tick("1", 1.2 + points * 0.0001, 1.3);
        });
        // Each id is stored three times, once as new and twice as a replacement, which must not
        // count twice in the totals.
        for (int id = 0; id < 3 * kTrades; ++id) put<TradeRow>(buy(std::to_string(id % kTrades), 1.2));
    }
    EXPECT_NEAR(row<AccountRow>("A")->getGrossPL(), kTrades, kTolerance);
    EXPECT_NEAR(row<SummariesRow>("1")->getGrossPL(), kTrades, kTolerance);
}

// A link that its login let go may still have an update on its way, held up before the table lock as long as
// a table callback runs; by then its replacement may have written a newer price.
TEST_F(Manager, DropsAnUpdateWhoseLinkWasLetGoBeforeItReachedTheTables) {
    const auto oldLink = std::make_shared<LinkGate>();
    tick("1", 1.0, 1.1);
    // Declared outside the block so that it is joined after the lock is released; joining while
    // the lock is held would wait forever for a thread that needs it.
    std::jthread late;
    {
        // While this thread holds the lock, the late update cannot reach the tables before its
        // link is closed.
        const ScopedLock guard(*manager->lock());
        late = std::jthread([&] {
            session->push({{QmkUpdateType::INSERT, QmkTableType::OFFERS, offerRow("1", 1.1, 1.2)}}, 0,
                          oldLink);
        });
        oldLink->close();
        // Written by the thread that holds the lock, so the newer price is in place before the
        // late update gets its turn.
        session->push({{QmkUpdateType::INSERT, QmkTableType::OFFERS, offerRow("1", 1.5, 1.6)}}, 0,
                      std::make_shared<LinkGate>());
    }
    late.join();
    EXPECT_EQ(row<OfferRow>("1")->getBid(), 1.5);
}

}  // namespace
}  // namespace quillmark::test
