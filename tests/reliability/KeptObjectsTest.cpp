/*
 * Checks that objects handed out by a session remain usable after the login ends, the session is
 * released or the library is unloaded. KeptObjects collects them while logged in, each in a
 * closure that owns its object and knows how to test it. The closures run only after the chosen
 * ending, so their expectations describe that later state. The objects are then released one at a
 * time, from either end, with all the remaining ones used before each release.
 */
#include <deque>

#include "reliability/Occasions.h"
#include "reliability/Reading.h"

namespace quillmark::test {
namespace {

using enum QmkTableType;

/// Holds one of each kind of object that a login hands out, each with a use that shows it to be whole.
class KeptObjects {
public:
    explicit KeptObjects(Client& client) {
        keepTables(client);
        keepRules(client);
        keepRequests(client);
        keepResponses(client);
        keep(client.session->getTimeConverter(), [](auto& converter) {
            EXPECT_EQ(converter.convert(45'000, TimeZoneCode::UTC, TimeZoneCode::UTC), 45'000);
            converter.convert(45'000, TimeZoneCode::UTC, TimeZoneCode::SERVER);
        });
        keep(client.session->getTradingSessionDescriptors(),
             [](auto& descriptors) { EXPECT_STREQ(qmkAdopt(descriptors.get(0))->getID(), "Main"); });
    }

    void useAll() const {
        for (const auto& use : uses_) use();
    }

    /// After each release, all that is left must still work.
    void releaseOneByOne(bool newestFirst) {
        // Three objects take 3 + 2 + 1 uses, so a release that damages any object still held shows
        // in the next pass.
        while (!uses_.empty()) {
            useAll();
            newestFirst ? uses_.pop_back() : uses_.pop_front();
        }
    }

private:
    template <class Object, class Use>
    Object& keep(Object* object, Use use) {
        // The number in the message is the object's place in the order of keeping, counted from 0.
        if (!object) throw std::logic_error("nothing to keep as object " + std::to_string(uses_.size()));
        // The closure takes over the caller's reference. The reference returned by keep is
        // therefore good only while this entry stays in uses_.
        uses_.emplace_back([held = qmkAdopt(object), use] { use(*held); });
        return *object;
    }

    void keepTables(Client& client) {
        auto& manager = keep(client.session->getTableManager(), readTables);
        for (const QmkTableType type : kAllTables) {
            // Counted at login and compared later, so nothing done after this may add or remove
            // rows.
            const int rows = client.table(type)->size();
            auto& table = keep(manager.getTable(type), [rows](IQmkTable& kept) {
                const auto listener = qmkMake<TableCallbacks>();
                int walked = 0;
                listener->eachRow = [&](auto...) { ++walked; };
                kept.refresh();
                kept.subscribeEachRow(listener.get());
                kept.forEachRow();
                kept.unsubscribeEachRow(listener.get());
                EXPECT_EQ(walked, rows);
                // An empty table must answer with null for its first cell.
                EXPECT_EQ(kept.getCell(0, 0) != nullptr, rows > 0);
            });
            // Only a table with rows has a first row to keep.
            if (rows > 0) keep(table.getRow(0), readCells);
        }
        auto& columns =
            keep(client.table(TRADES)->getColumns(), [](auto& kept) { EXPECT_GT(kept.size(), 0); });
        keep(columns.get(0), [](auto& column) { EXPECT_STREQ(column.getID(), "TradeID"); });
    }

    void keepRules(Client& client) {
        auto& rules = keep(client.session->getLoginRules(),
                           [](auto& kept) { EXPECT_TRUE(qmkAdopt(kept.getTableRefreshResponse(OFFERS))); });
        // The answer given while logged in is the yardstick for the checker's answer afterwards.
        const auto permission = qmkAdopt(rules.getPermissionChecker())->checkCode88("EUR/USD");
        keep(rules.getPermissionChecker(),
             [permission](auto& checker) { EXPECT_EQ(checker.checkCode88("EUR/USD"), permission); });
        // The closure holds the account row too, as the settings need an account for each
        // question.
        keep(rules.getTradingSettingsProvider(),
             [account = qmkAdopt(client.table<IQmkAccountsTable>(ACCOUNTS)->getRow(0))](auto& settings) {
                 EXPECT_EQ(settings.getBaseUnitSize("EUR/USD", account.get()), 1000);
                 EXPECT_GT(settings.getMargin("EUR/USD", account.get()), 0);
             });
    }

    void keepRequests(Client& client) {
        // By the time this runs the login is over, so the factory must return null and not a
        // request.
        auto& factory = keep(client.session->getRequestFactory(), [](IQmkRequestFactory& kept) {
            EXPECT_FALSE(qmkAdopt(kept.createTableRefreshRequest(TRADES)));
            EXPECT_FALSE(qmkAdopt(kept.createRequestFromValueMap(marketOrder(kept, "1", "B", 1000).get())));
        });
        // keep adopts a plain pointer, so detach hands over the reference that marketOrder
        // returned. The map must stay writable later on.
        auto& order = keep(marketOrder(factory, "1", "B", 1000).detach(),
                           [](auto& map) { map.setInt(QmkRequestParam::Amount, 2000); });
        const auto hasId = [](IQmkRequest& request) { EXPECT_STRNE(request.getRequestID(), ""); };
        // This request is made while still logged in, so it has an ID to show afterwards.
        keep(factory.createRequestFromValueMap(&order), hasId);
        auto& frames = keep(factory.getTimeFrameCollection(), [](auto& kept) { EXPECT_GT(kept.size(), 0); });
        auto& minute = keep(frames.getByID("m1"), [](auto& frame) { EXPECT_STREQ(frame.getID(), "m1"); });
        keep(factory.createMarketDataSnapshotRequest("EUR/USD", &minute, 5), hasId);
    }

    void keepResponses(Client& client) {
        client.answers.takeAll();
        // The tick makes the update that is read below, which is why its first offer row must show
        // a bid of 1.2.
        client.broker->tick("1", 1.2, 1.2002);
        auto update = client.updates.take(1).at(0);
        auto reply = client.ask(client.requests()->createTableRefreshRequest(TRADES)).response;
        const auto rules = qmkAdopt(client.session->getLoginRules());

        // Copies of update and reply travel in the closure, so the factory can be asked for new
        // readers after the login.
        auto& readers = keep(client.session->getResponseReaderFactory(), [update, reply](auto& kept) {
            qmkAdopt(kept.createTablesUpdatesReader(update.get()));
            qmkAdopt(kept.createTradesTableReader(reply.get()));
        });
        auto& updates = keep(readers.createTablesUpdatesReader(update.get()),
                             [](auto& reader) { EXPECT_EQ(qmkAdopt(reader.getOfferRow(0))->getBid(), 1.2); });
        keep(updates.getOfferRow(0), readCells);
        // The amount of 1000 belongs to the one trade that the test opens before collecting.
        keep(readers.createTradesTableReader(reply.get()),
             [](auto& reader) { EXPECT_EQ(qmkAdopt(reader.getRow(0))->getAmount(), 1000); });
        keep(readers.createSystemPropertiesReader(qmkAdopt(rules->getSystemPropertiesResponse()).get()),
             [](auto& reader) { EXPECT_STREQ(reader.findProperty("BASE_CRNCY"), "USD"); });
        // This comes last because detach empties the local reference that the steps above still
        // use.
        keep(reply.detach(), [](auto& kept) { EXPECT_STRNE(kept.getRequestID(), ""); });
    }

    // A deque, since releases take entries from the front or from the back.
    std::deque<std::function<void()>> uses_;
};

// Logout ends the login while the session still exists, Release drops the session without a
// logout, and Unload calls the library's unload hook before the session is dropped.
enum class Ending { Logout, Release, Unload };

TEST(KeptObjects, OutliveTheirLoginAndTheirSessionAndGoInEitherOrder) {
    for (const Ending ending : {Ending::Logout, Ending::Release, Ending::Unload}) {
        for (const bool newestFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "ending " << static_cast<int>(ending) << ", newest first " << newestFirst);
            Client client;
            prepare(client, {.start = Occasion::Start::WithOneTrade});
            // Declared after client, so that whatever is still kept would be destroyed before it.
            KeptObjects kept(client);

            if (ending == Ending::Logout) {
                client.session->logout();
                // Everything must also work in the state between logout and the release of the
                // session.
                kept.useAll();
            }
            if (ending == Ending::Unload) QmAtUnLoad();
            client.session.reset();
            kept.releaseOneByOne(newestFirst);
            // Called after each ending, not just Unload, so that the next of the six rounds starts
            // with the library loaded.
            QmAtLoad();
        }
    }
}

}  // namespace
}  // namespace quillmark::test
