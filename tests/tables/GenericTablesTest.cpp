/*
 * Checks what the tables have in common, with the messages table as the example: reading by index,
 * key, iterator and callback, and the subscriptions to events. A Recorder appends a text to
 * `calls` for each call it gets, so the tests compare the calls and their order. Reference counts
 * show whether a table has let go of its listeners.
 */
#include <set>

#include "support/References.h"
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using enum QmkUpdateType;

class LiveTables : public TablesFixture {
protected:
    void putMessages(int first, int end) {
        for (int id = first; id < end; ++id) put<MessageRow>({.msgID = std::to_string(id)});
    }

    IQmkTable& messages = table(QmkTableType::MESSAGES);
    // Declared before `listener`, which is built with it, and so destroyed after it.
    Texts calls;
    const QmkRef<Recorder> listener = qmkMake<Recorder>("mine", calls);
};

TEST_F(LiveTables, EveryWayOfReadingGivesTheSameRows) {
    putMessages(0, 300);
    ASSERT_EQ(messages.size(), 300);
    messages.subscribeEachRow(listener.get());
    messages.forEachRow();
    messages.unsubscribeEachRow(listener.get());
    // The set drops duplicates: 300 different texts mean that no row was left out or announced
    // twice.
    ASSERT_EQ(std::set(calls.begin(), calls.end()).size(), 300U);

    QmkTableIterator cursor;
    // The second pass reuses the cursor as the first one left it, so reaching the end must make it
    // ready to start over.
    for (int pass = 0; pass < 2; ++pass) {
        int index = 0;
        for (QmkRef<IQmkRow> next; messages.getNextRow(cursor, next.out()); ++index) {
            const std::string key = static_cast<const char*>(messages.getCell(index, 0));
            EXPECT_EQ(calls.at(index), "each mine " + key);
            // getRow() returns a reference that the caller owns, which qmkAdopt takes over without
            // adding another.
            EXPECT_EQ(next, qmkAdopt(messages.getRow(index)));
            EXPECT_EQ(next.get(), row<MessageRow>(key).get());
        }
        EXPECT_EQ(index, 300);
    }
}

TEST_F(LiveTables, PositionsOutOfRangeAndUnknownKeysGiveNothing) {
    putMessages(0, 1);
    EXPECT_TRUE(messages.isCellValid(0, 7));
    // A message has columns 0 to 7 and the table holds row 0 only, so each pair is just outside on
    // one side.
    for (const auto& [index, column] : {std::pair{1, 0}, {-1, 0}, {0, 8}, {0, -1}}) {
        EXPECT_FALSE(messages.getCell(index, column));
        EXPECT_FALSE(messages.isCellValid(index, column));
        EXPECT_FALSE(messages.isCellChanged(index, column));
    }
    EXPECT_FALSE(messages.getRow(1));
    EXPECT_FALSE(messages.getRow(-1));
    QmkRef<IQmkRow> found;
    EXPECT_FALSE(messages.findRow("1", found.out()));
    EXPECT_FALSE(messages.findRow(nullptr, found.out()));
}

TEST_F(LiveTables, AnIteratorKeptAcrossAGrowthStillEnds) {
    putMessages(0, 300);
    std::vector<QmkTableIterator> kept;
    QmkRef<IQmkRow> next;
    for (QmkTableIterator cursor; messages.getNextRow(cursor, next.out());) kept.push_back(cursor);
    putMessages(300, 3000);

    // One cursor was kept for each of the 300 positions. Which rows they still give is left open,
    // but none may take more than the 3000 steps that the grown table has rows.
    for (QmkTableIterator& cursor : kept) {
        int steps = 0;
        while (messages.getNextRow(cursor, next.out())) ASSERT_LE(++steps, 3000);
    }
}

TEST_F(LiveTables, EachSubscriptionHoldsOneReferenceAndGetsOneCall) {
    messages.subscribeUpdate(UNKNOWN, listener.get());
    messages.subscribeUpdate(static_cast<QmkUpdateType>(3), listener.get());
    messages.subscribeUpdate(INSERT, nullptr);
    messages.subscribeUpdate(INSERT, listener.get());
    messages.subscribeUpdate(INSERT, listener.get());
    messages.unsubscribeUpdate(DELETE, listener.get());
    messages.unsubscribeStatus(listener.get());
    // The listener's own reference and one for each of the two INSERT subscriptions. Those to
    // UNKNOWN, to the value 3 and of a null listener count for nothing, nor do the two
    // unsubscriptions that match none.
    EXPECT_EQ(referencesOf(*listener), 3);

    // Each round ends one subscription after its insert: row 0 is heard twice, row 1 once and row
    // 2 not at all. The third unsubscription finds nothing left to end.
    for (int id = 0; id < 3; ++id) {
        putMessages(id, id + 1);
        messages.unsubscribeUpdate(INSERT, listener.get());
    }
    EXPECT_EQ(calls, (Texts{"+mine 0", "+mine 0", "+mine 1"}));
    EXPECT_EQ(referencesOf(*listener), 1);
}

// A table keeps one list of the subscriptions to all its events, where an unsubscription moves the last one
// into the freed place; of two subscriptions of a listener, the first in that list is ended.
TEST_F(LiveTables, EndingOneOfTwoSubscriptionsKeepsTheOrderOfTheOthers) {
    const auto other = qmkMake<Recorder>("other", calls);
    messages.subscribeUpdate(UPDATE, other.get());
    messages.subscribeUpdate(INSERT, listener.get());
    messages.subscribeUpdate(INSERT, listener.get());
    messages.unsubscribeUpdate(UPDATE, other.get());
    messages.subscribeUpdate(INSERT, other.get());
    messages.unsubscribeUpdate(INSERT, listener.get());

    putMessages(0, 1);
    // One call each: what is left of `listener` was subscribed before `other` came back, and is
    // still called first.
    EXPECT_EQ(calls, (Texts{"+mine 0", "+other 0"}));
    messages.unsubscribeUpdate(INSERT, listener.get());
    messages.unsubscribeUpdate(INSERT, other.get());
    EXPECT_EQ(referencesOf(*listener), 1);
    EXPECT_EQ(referencesOf(*other), 1);
}

TEST_F(LiveTables, AListenerMayThrowOrGiveUpItsLastReferenceInsideItsCall) {
    {
        const auto leaving = qmkMake<Recorder>("leaving", calls);
        // `self` is a plain pointer, since a counted one inside the object's own function would
        // keep it alive for good. After the block only the table holds the Recorder, so the table
        // must keep it until the call is over: `self->table` is read after the unsubscription.
        leaving->then = [this, self = leaving.get()](const std::string&, IQmkRow*) {
            messages.unsubscribeUpdate(INSERT, self);
            throw std::runtime_error(self->table);
        };
        messages.subscribeUpdate(INSERT, leaving.get());
    }
    messages.subscribeUpdate(INSERT, listener.get());
    putMessages(0, 2);
    messages.unsubscribeUpdate(INSERT, listener.get());
    // The exception stops neither the next listener nor the insert of row 1.
    EXPECT_EQ(calls, (Texts{"+leaving 0", "+mine 0", "+mine 1"}));
}

}  // namespace
}  // namespace quillmark::test
