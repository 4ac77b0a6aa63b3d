/*
 * Checks how a table refresh turns into requests and how the replies set the table's status. Each
 * test starts a refresh, answers, rejects or drops the recorded requests through the fake session,
 * and compares the events heard. A request text ends in the table's number, 3 for trades, or for
 * orders in 2 and the account. Trades carry the summary's status with them, and orders send one
 * request per account.
 */
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

class Refresh : public TablesFixture {
protected:
    // Only the listener for updates stays with the session.
    void TearDown() override { EXPECT_LE(session->listeners.size(), 1U); }

    void putAccounts(const Texts& kinds) {
        for (const std::string& kind : kinds) put<AccountRow>({.accountID = "A" + kind, .accountKind = kind});
        heard();
    }

    /// Answers `request` with one row.
    template <class Table>
    void reply(const std::string& request, typename Table::Row::Data data) {
        // The row goes in while the response is being read; returning true reports it as readable.
        session->reply(request, [&] {
            manager->table<Table>()->insertOrReplaceRow(qmkMake<typename Table::Row>(std::move(data), false));
            return true;
        });
    }

    IQmkTable& trades = table(QmkTableType::TRADES);
    IQmkTable& orders = table(QmkTableType::ORDERS);
};

TEST_F(Refresh, FillsFromItsOwnReplyRemovesNothingAndTakesTheSummaryAlong) {
    put<TradeRow>(buy("old", 1.2));
    heard();
    // Refreshing the summary itself sends nothing and raises no event; its status moves only with
    // that of the trades.
    table(QmkTableType::SUMMARY).refresh();
    trades.refresh();
    EXPECT_EQ(heard(), (Texts{"trade REFRESHING", "summary REFRESHING"}));
    ASSERT_EQ(session->sent, Texts{"1 3"});

    // A reply to a foreign request, a completion without request or response, and a second reply
    // to the same request all have to leave the table alone.
    reply<TradesTable>("someone else's", buy("foreign", 1.2));
    session->listeners.back()->onRequestCompleted(nullptr, nullptr);
    reply<TradesTable>("1 3", buy("new", 1.2));
    reply<TradesTable>("1 3", buy("repeated", 1.2));
    EXPECT_EQ(heard(), (Texts{"+trade new", "trade REFRESHED", "summary REFRESHED"}));
    // The old trade is still there beside the new one.
    EXPECT_EQ(trades.size(), 2);
}

TEST_F(Refresh, HearsAReplyThatComesBeforeTheSendReturns) {
    // The reply arrives inside the send call, so the refresh has to know its request before it
    // sends it.
    session->onSend = [&](const std::string& request) {
        reply<MessagesTable>(request, {.msgID = "M"});
        return true;
    };
    table(QmkTableType::MESSAGES).refresh();
    EXPECT_EQ(heard(), (Texts{"message REFRESHING", "+message M", "message REFRESHED"}));
}

TEST_F(Refresh, FailsWithoutTheSummaryWhenNoRequestCanBeMade) {
    // The factory first refuses to make a request and is then gone altogether; both end in FAILED,
    // and the summary never starts.
    session->factory->limit = 0;
    trades.refresh();
    session->factory.reset();
    trades.refresh();
    EXPECT_EQ(heard(), (Texts{"trade REFRESHING", "trade FAILED", "trade REFRESHING", "trade FAILED"}));
}

TEST_F(Refresh, FailsWhenRejectedUnreadableOrNotSent) {
    const Texts failure{"trade REFRESHING", "summary REFRESHING", "trade FAILED", "summary FAILED"};
    trades.refresh();
    session->reject(session->sent.back());
    EXPECT_EQ(heard(), failure);

    trades.refresh();
    // The reply arrives, but its content is reported as unreadable.
    session->reply(session->sent.back(), [] { return false; });
    EXPECT_EQ(heard(), failure);

    session->onSend = [](const std::string&) { return false; };
    trades.refresh();
    EXPECT_EQ(heard(), failure);
}

TEST_F(Refresh, FailsWhenTheLoginEndsAndIgnoresALateReply) {
    trades.refresh();
    heard();
    // The copy keeps the listeners alive and reachable after the session has dropped them, so that
    // a late reply can still be delivered.
    const auto inFlight = session->listeners;
    manager->disconnect();
    manager.reset();
    EXPECT_EQ(heard(), (Texts{"trade FAILED", "summary FAILED"}));

    const auto late = qmkMake<FakeResponse>();
    late->fill = [] {
        ADD_FAILURE() << "Filled after the login ended";
        return true;
    };
    for (const auto& listener : inFlight) listener->onRequestCompleted("1 3", late.get());
    EXPECT_EQ(heard(), Texts{});
}

TEST_F(Refresh, FailsWhenItsOwnStatusListenerEndsTheLogin) {
    // This ends the login inside the REFRESHING callback, before a request goes out, so the
    // refresh has to notice it on return and send nothing.
    onEvent = [&](const std::string&, IQmkRow*) { manager->disconnect(); };
    trades.refresh();
    EXPECT_EQ(trades.getStatus(), QmkTableStatus::FAILED);
    EXPECT_EQ(session->sent, Texts{});
    EXPECT_TRUE(session->listeners.empty());
}

TEST_F(Refresh, OrdersAreAskedForByAccountExceptForKind38) {
    orders.refresh();
    EXPECT_EQ(heard(), (Texts{"order REFRESHING", "order FAILED"}));
    // With no account, or only one of kind 38, there is nobody to ask, and the refresh fails at
    // once.
    putAccounts({"38"});
    orders.refresh();
    EXPECT_EQ(heard(), (Texts{"order REFRESHING", "order FAILED"}));

    putAccounts({"32", "36"});
    orders.refresh();
    EXPECT_THAT(session->sent,
                testing::UnorderedElementsAre(testing::EndsWith("2 A32"), testing::EndsWith("2 A36")));
    for (const std::string& request : session->sent) session->reply(request, [] { return true; });
    // Each account's reply reports the status again, hence two REFRESHED for two accounts.
    EXPECT_EQ(heard(), (Texts{"order REFRESHING", "order REFRESHED", "order REFRESHED"}));
}

TEST_F(Refresh, OneAccountsFailureOutlastsTheOtherRepliesButNotTheNextRefresh) {
    putAccounts({"32", "36"});
    orders.refresh();
    session->reject(session->sent.at(0));
    reply<OrdersTable>(session->sent.at(1), {.orderID = "O"});
    // The second reply still stores its row, but the status stays FAILED because the first
    // account's orders are not there.
    EXPECT_EQ(heard(), (Texts{"order REFRESHING", "order FAILED", "+order O", "order FAILED"}));

    orders.refresh();
    // Requests 0 and 1 belong to the first refresh. Order O comes back unchanged and so raises no
    // event.
    for (const int index : {2, 3}) reply<OrdersTable>(session->sent.at(index), {.orderID = "O"});
    EXPECT_EQ(heard(), (Texts{"order REFRESHING", "order REFRESHED", "order REFRESHED"}));

    // Only one more request can be made, so one account is asked and the other fails; the reply at
    // index 4 cannot repair that.
    session->factory->limit = session->factory->made + 1;
    orders.refresh();
    reply<OrdersTable>(session->sent.at(4), {.orderID = "P"});
    EXPECT_EQ(heard(), (Texts{"order REFRESHING", "order FAILED", "+order P", "order FAILED"}));
}

}  // namespace
}  // namespace quillmark::test
