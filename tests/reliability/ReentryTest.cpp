/*
 * Brings about each callback, takes one action inside it, and checks that the session neither
 * hangs nor leaks and can trade again if it still exists. Listeners turns the callbacks into
 * names; onCallback waits for the name of the occasion, runs act once and opens a gate. The test
 * body waits at that gate before it looks at the client again, because act may run on another
 * thread and may release the session, the manager and the table. The body then checks the action's
 * effect, logs in anew, and lets go of everything.
 */
#include <atomic>

#include "reliability/Occasions.h"
#include "reliability/Reading.h"
#include "support/ThreadLeakCheck.h"
#include "support/WaitingCallback.h"

namespace quillmark::test {
namespace {

using enum QmkUpdateType;

/// A listener of each kind. All of them report to one function, under the name of the callback.
class Listeners {
public:
    explicit Listeners(const std::function<void(const std::string&)>& heard) {
        // The inner lambda takes any arguments, so one helper serves callbacks of different
        // signatures. It copies `heard`, because the constructor's parameter is gone by the time a
        // callback comes.
        const auto reportAs = [heard](const char* name) { return [heard, name](auto...) { heard(name); }; };
        const auto reportRowAs = [heard](const char* name) {
            return [heard, name](const char* key, IQmkRow* row) {
                // Reported before the check below, because the action runs inside this call and
                // may release the session and the table that the row came from.
                heard(name);
                // The arguments outlast whatever the callback has done.
                EXPECT_STREQ(key, static_cast<const char*>(row->getCell(0)));
            };
        };
        status_->status = [heard](QmkSessionStatusCode code) { heard(nameOf(code)); };
        status_->loginFailed = reportAs("LoginFailed");
        responses_->completed = reportAs("RequestCompleted");
        responses_->failed = reportAs("RequestFailed");
        responses_->updated = reportAs("TablesUpdates");
        rows_->added = reportRowAs("RowAdded");
        rows_->changed = reportRowAs("RowChanged");
        rows_->deleted = reportRowAs("RowDeleted");
        rows_->eachRow = reportRowAs("EachRow");
        rows_->status = [heard](QmkTableStatus code) {
            // Indexed by the value of the status, so the names must stay in the order of the
            // enumerators.
            const char* const names[] = {"TableInitial", "TableRefreshing", "TableRefreshed", "TableFailed"};
            heard(names[static_cast<int>(code)]);
        };
    }

    // Without a table, as before a login, only the session's two listeners are subscribed.
    void subscribe(IQmkSession& session, IQmkTable* table) {
        session.subscribeSessionStatus(status_.get());
        session.subscribeResponse(responses_.get());
        if (!table) return;
        for (const auto kind : {INSERT, UPDATE, DELETE}) table->subscribeUpdate(kind, rows_.get());
        table->subscribeStatus(rows_.get());
        table->subscribeEachRow(rows_.get());
    }

    void unsubscribe(IQmkSession& session) {
        session.unsubscribeSessionStatus(status_.get());
        session.unsubscribeResponse(responses_.get());
    }

    // Kept apart from the session's overload, because a test may still hold the table when the
    // session is gone.
    void unsubscribe(IQmkTable* table) {
        if (!table) return;
        for (const auto kind : {INSERT, UPDATE, DELETE}) table->unsubscribeUpdate(kind, rows_.get());
        table->unsubscribeStatus(rows_.get());
        table->unsubscribeEachRow(rows_.get());
    }

    // Holds once the library has dropped its references, which leaves only the three members
    // below.
    bool areReleased() const {
        return isSoleOwner(*status_) && isSoleOwner(*responses_) && isSoleOwner(*rows_);
    }

private:
    const QmkRef<StatusCallbacks> status_ = qmkMake<StatusCallbacks>();
    const QmkRef<ResponseCallbacks> responses_ = qmkMake<ResponseCallbacks>();
    const QmkRef<TableCallbacks> rows_ = qmkMake<TableCallbacks>();
};

// The names in nameOfAction follow this order.
enum class Action { Read, Subscribe, Unsubscribe, Send, Refresh, LogOut, ReleaseSession, ReleaseEverything };

std::string nameOfAction(Action action) {
    const char* const names[] = {"Read",    "Subscribe", "Unsubscribe",    "Send",
                                 "Refresh", "LogOut",    "ReleaseSession", "ReleaseEverything"};
    return names[static_cast<int>(action)];
}

/// Takes one action inside the first callback of one kind.
class Reentry : public testing::TestWithParam<std::tuple<Occasion, Action>> {
protected:
    void onCallback(const std::string& callback) {
        // The name is compared first, so that other callbacks do not use up the one entry. The
        // flag also stops recursion: for Read in EachRow, act calls forEachRow, which reports
        // EachRow again, and that second report returns here.
        if (callback != occasion.callback || entered.exchange(true)) return;
        // The library would drop an exception, and the test with it.
        EXPECT_NO_THROW(act());
        // Noted before the lock is freed, since the other callback could leave right afterwards.
        // The gate opens last, because the test body reads this flag once it is through.
        actedWhileTheOtherWaited = !otherLink.hasLeft();
        otherLink.freeTheLock();
        acted.open();
    }

    void act() {
        IQmkSession& session = *client.session;
        // The manager is null if the test began logged out. The session is then asked again, as it
        // may have tables by now, and the result can still be null.
        const auto tables = manager ? manager : qmkAdopt(session.getTableManager());
        switch (action) {
            case Action::Read:
                if (tables) readTables(*tables);
                if (trades) trades->forEachRow();
                return;
            case Action::Subscribe: return newcomers.subscribe(session, trades.get());
            case Action::Unsubscribe:
                listeners.unsubscribe(session);
                return listeners.unsubscribe(trades.get());
            case Action::Send: {
                const std::size_t before = client.broker->books().trades.size();
                sendOrder(session);
                // The count is compared right after sending, with no waiting. Where requests go
                // out, it must already have grown by one, say from 1 to 2; elsewhere it must not
                // have moved.
                EXPECT_EQ(client.broker->books().trades.size() - before, occasion.connected ? 1U : 0U);
                return;
            }
            case Action::Refresh:
                if (!tables) return;
                for (const QmkTableType type : kAllTables) qmkAdopt(tables->getTable(type))->refresh();
                return;
            case Action::LogOut: return session.logout();
            // The reset leaves the client's pointer null, which is how the test body knows to skip
            // the checks that need a session.
            case Action::ReleaseSession: letThreadsEndAfterTheTest(); return client.session.reset();
            case Action::ReleaseEverything:
                letThreadsEndAfterTheTest();
                // Done while the table is still held, since the next line gives up the pointer
                // needed to unsubscribe.
                listeners.unsubscribe(trades.get());
                trades.reset();
                manager.reset();
                return client.session.reset();
        }
    }

    void expectEffectOfAction() {
        if (action == Action::Unsubscribe) {
            EXPECT_TRUE(eventually([&] { return listeners.areReleased(); }));
        } else if (action == Action::Refresh && occasion.connected) {
            const auto offers = client.table(QmkTableType::OFFERS);
            EXPECT_TRUE(eventually([&] { return offers->getStatus() == QmkTableStatus::REFRESHED; }));
        } else if (action == Action::LogOut && occasion.connected) {
            // A logout from inside the callback must already have taken away the means to make
            // requests.
            EXPECT_FALSE(client.requests());
        }
    }

    /// The login ends once, and the next one trades.
    void expectSessionStillWorks() {
        std::vector<std::string> heard;
        // The logout is repeated until DISCONNECTED is the last status heard, because the action
        // may have left the session in the middle of a login or a reconnect. The statuses gather
        // over all attempts, so the count below also catches a second DISCONNECTED.
        ASSERT_TRUE(eventually([&] {
            client.session->logout();
            for (const std::string& status : client.statuses.takeAll()) heard.push_back(status);
            return !heard.empty() && heard.back() == "DISCONNECTED";
        })) << testing::PrintToString(heard);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "DISCONNECTED"), 1);

        client.login();
        ASSERT_TRUE(eventually([&] { return static_cast<bool>(client.readers()); }));
        sendOrder(*client.session);
        EXPECT_TRUE(eventually([&] { return client.table(QmkTableType::TRADES)->size() == 1; }));
    }

    // The order of the members matters. The client is built from the occasion's settings, and as
    // the last member it is destroyed first, while the listeners, the gate and the other link that
    // its callbacks use still exist.
    const Occasion& occasion = std::get<Occasion>(GetParam());
    const Action action = std::get<Action>(GetParam());
    std::atomic<bool> entered{false};
    Gate acted;
    WaitingCallback otherLink;
    std::atomic<bool> actedWhileTheOtherWaited{false};
    Listeners listeners{[this](const std::string& callback) { onCallback(callback); }};
    Listeners newcomers{[](const std::string&) {}};
    QmkRef<IQmkTableManager> manager;
    QmkRef<IQmkTable> trades;
    Client client{occasion.settings};
};

TEST_P(Reentry, NothingCrashesHangsOrLeaks) {
    prepare(client, occasion);
    manager = qmkAdopt(client.session->getTableManager());
    if (manager) trades = client.table(QmkTableType::TRADES);
    // Subscribed only after prepare. An occasion that waits for CONNECTED but starts with a trade
    // would otherwise act on the CONNECTED of its own preparation.
    listeners.subscribe(*client.session, trades.get());
    if (occasion.anotherLinkWaits) {
        ASSERT_TRUE(otherLink.beginWaiting(client));
    }

    occasion.provoke({*client.broker, client.session.get(), trades.get()});
    // Until this returns, the callback may be changing the client's session, the manager and the
    // table.
    ASSERT_TRUE(acted.wait());
    if (occasion.anotherLinkWaits) {
        EXPECT_TRUE(actedWhileTheOtherWaited) << "it waited for the other link's callback";
        EXPECT_TRUE(eventually([&] { return otherLink.hasLeft(); }));
        if (client.session) client.session->unsubscribeResponse(otherLink.listener());
    }
    expectEffectOfAction();
    if (client.session) expectSessionStillWorks();

    // The table is still held here and could keep its listeners alive, so they are taken off
    // before their release is checked. After ReleaseEverything the pointer is null and these calls
    // do nothing.
    listeners.unsubscribe(trades.get());
    newcomers.unsubscribe(trades.get());
    client.session.reset();
    EXPECT_TRUE(eventually([&] { return listeners.areReleased() && newcomers.areReleased(); }));
    EXPECT_TRUE(eventually([&] {
        return client.broker->connections(sim::Link::Trading) +
                   client.broker->connections(sim::Link::Price) ==
               0;
    }));
}

// Each occasion is combined with all eight actions: 8 statuses give 64 cases, the 11 other
// callbacks 88, and the waiting link 8.
const auto kActions =
    testing::Values(Action::Read, Action::Subscribe, Action::Unsubscribe, Action::Send, Action::Refresh,
                    Action::LogOut, Action::ReleaseSession, Action::ReleaseEverything);

// Gives names such as LogOut_in_RowAdded. CONNECTED occurs in two of the lists, and the separate
// suite prefixes below keep those cases apart.
std::string caseName(const testing::TestParamInfo<Reentry::ParamType>& info) {
    return nameOfAction(std::get<Action>(info.param)) + "_in_" + std::get<Occasion>(info.param).callback;
}

INSTANTIATE_TEST_SUITE_P(Statuses, Reentry, testing::Combine(testing::ValuesIn(statusOccasions()), kActions),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Others, Reentry, testing::Combine(testing::ValuesIn(otherOccasions()), kActions),
                         caseName);
INSTANTIATE_TEST_SUITE_P(BesideAWaitingLink, Reentry,
                         testing::Combine(testing::ValuesIn(occasionsBesideAWaitingLink()), kActions),
                         caseName);

}  // namespace
}  // namespace quillmark::test
