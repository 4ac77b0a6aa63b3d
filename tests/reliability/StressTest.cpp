// QUILLMARK_STRESS_SECONDS sets the length of the run and QUILLMARK_STRESS_SEED its choices. The same seed
// repeats the disruptions, though not the way in which the threads interleave.

#include <cstdlib>
#include <iostream>
#include <thread>

#include "reliability/BookComparison.h"
#include "reliability/StressTrader.h"

namespace quillmark::test {
namespace {

using sim::Link;

constexpr int kTraders = 4;
constexpr int kRoundsPerSession = 8;
constexpr int kDisruptionsPerRound = 4;
constexpr int kAllowance = 120;

unsigned setting(const char* name, unsigned fallback) {
    const char* const text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

struct Counts {
    std::size_t messages = 0;
    std::size_t orders = 0;
    std::size_t drops = 0;
    std::size_t logins = 0;
    std::size_t quietPoints = 0;
};

/// One session and its broker, through rounds of disrupted trading that each end in a quiet point.
class StressedSession {
public:
    StressedSession(Dice& dice, Counts& counts)
        : dice_(dice),
          counts_(counts),
          hasPriceServer_(dice.below(4) != 0),
          client_(hasPriceServer_ ? withPriceServer() : sim::BrokerSettings{}) {
        logIn();
    }

    void playRound() {
        {
            std::vector<std::jthread> traders;
            for (int i = 0; i < kTraders; ++i)
                traders.emplace_back(StressTrader(client_, floor_, dice_.nextSeed()));
            for (int i = 0; i < kDisruptionsPerRound && !testing::Test::HasFailure(); ++i) {
                floor_.allowance = kAllowance;
                letTradersWork();
                disrupt();
            }
        }
        if (!testing::Test::HasFailure()) checkQuietPoint();
    }

private:
    /// Waits until a part of what is left of the allowance has been used, possibly none.
    void letTradersWork() {
        const int left = dice_.below(kAllowance + 1) * floor_.allowance / kAllowance;
        EXPECT_TRUE(eventually([&] { return floor_.allowance <= left; })) << "the traders are stuck";
    }

    void disrupt() {
        switch (dice_.below(9)) {
            case 0: return interrupt(hasPriceServer_ ? Link::Price : Link::Trading);
            case 1: return interrupt(Link::Trading);
            case 2: drop(Link::Price); return interrupt(Link::Trading);
            case 3: return dropAgainWhileRestoring();
            case 4: client_.session->logout(); break;
            case 5:
                drop(Link::Trading);
                client_.broker->restore(Link::Trading);
                client_.session->logout();
                break;
            case 6: client_.broker->end(Link::Trading, wiremsg::SessionEnd::Expired); break;
            case 7: {
                const std::jthread server(
                    [&] { client_.broker->end(Link::Price, wiremsg::SessionEnd::Shutdown); });
                client_.session->logout();
                break;
            }
            default: logOutInsideTick();
        }
        awaitStatus("DISCONNECTED");
        logIn();
    }

    void drop(Link link) {
        counts_.drops += client_.broker->connections(link);
        client_.broker->drop(link);
    }

    void interrupt(Link link) {
        drop(link);
        letTradersWork();
        client_.broker->restore(link);
        awaitStatus("CONNECTED");
    }

    void dropAgainWhileRestoring() {
        drop(Link::Trading);
        client_.broker->restore(Link::Trading);
        drop(Link::Trading);
        awaitStatus("RECONNECTING");
        awaitStatus("RECONNECTING");
        client_.broker->restore(Link::Trading);
        awaitStatus("CONNECTED");
    }

    void logOutInsideTick() {
        const auto offers = client_.table(QmkTableType::OFFERS);
        const auto listener = qmkMake<TableCallbacks>();
        Gate loggedOut;
        listener->changed = [&](auto...) {
            client_.session->logout();
            loggedOut.open();
        };
        offers->subscribeUpdate(QmkUpdateType::UPDATE, listener.get());
        // Two prices, because one of them may be what the table shows already.
        client_.broker->tick("1", 1.1, 1.1002);
        client_.broker->tick("1", 1.1001, 1.1003);
        EXPECT_TRUE(loggedOut.wait());
        offers->unsubscribeUpdate(QmkUpdateType::UPDATE, listener.get());
    }

    void logIn() {
        ++counts_.logins;
        client_.connect();
        if (!testing::Test::HasFailure()) client_.table(QmkTableType::TRADES)->refresh();
    }

    /// Passes over other statuses, but not over the end of the login.
    void awaitStatus(const std::string& wanted) {
        for (;;) {
            const auto heard = client_.statuses.take(1);
            ASSERT_FALSE(heard.empty()) << "no " << wanted;
            if (heard.front() == wanted) return;
            ASSERT_NE(heard.front(), "DISCONNECTED") << "instead of " << wanted;
        }
    }

    /// The reply follows everything that the broker has sent over the trading link so far.
    void drainTradingLink() {
        const auto request = qmkAdopt(client_.requests()->createTableRefreshRequest(QmkTableType::MESSAGES));
        client_.session->sendRequest(request.get());
        for (;;) {
            const auto heard = client_.answers.take(1);
            ASSERT_FALSE(heard.empty()) << "no reply";
            const Client::Heard& answer = heard.front();
            ++counts_.messages;
            if (answer.response && answer.response->getType() == QmkResponseType::CREATE_ORDER)
                ++counts_.orders;
            if (answer.requestId == request->getRequestID()) return;
        }
    }

    void checkQuietPoint() {
        ASSERT_NO_FATAL_FAILURE(drainTradingLink());
        // Two links have no common order, so a price from the trading link may have overwritten a newer one.
        if (hasPriceServer_) {
            for (const auto& [id, offer] : client_.broker->books().offers)
                client_.broker->tick(id, offer.bid, offer.ask);
        }
        std::string differences;
        EXPECT_TRUE(eventually([&] { return (differences = differencesFromBooks(client_)).empty(); }))
            << differences;
        EXPECT_THAT(client_.statuses.takeAll(), testing::IsEmpty());
        EXPECT_EQ(client_.broker->connections(Link::Trading), 1);
        EXPECT_TRUE(eventually([&] { return client_.broker->connections(Link::Price) == hasPriceServer_; }));
        counts_.messages += client_.updates.takeAll().size();
        ++counts_.quietPoints;
    }

    Dice& dice_;
    Counts& counts_;
    const bool hasPriceServer_;
    TradingFloor floor_;
    Client client_;
};

TEST(Stress, TablesEqualTheBrokersBooksAtEveryQuietPoint) {
    const unsigned seed = setting("QUILLMARK_STRESS_SEED", 1);
    const std::chrono::seconds length(setting("QUILLMARK_STRESS_SECONDS", 3));
    // Printed at once, because a sanitizer or a hang ends the run without a report from the test.
    std::cout << "QUILLMARK_STRESS_SEED=" << seed << std::endl;
    SCOPED_TRACE("QUILLMARK_STRESS_SEED=" + std::to_string(seed));

    Dice dice(seed);
    Counts counts;
    const auto end = std::chrono::steady_clock::now() + length;
    do {
        StressedSession session(dice, counts);
        for (int round = 0; round < kRoundsPerSession && !HasFailure(); ++round) session.playRound();
    } while (!HasFailure() && std::chrono::steady_clock::now() < end);

    std::cout << counts.messages << " messages, " << counts.orders << " orders, " << counts.drops
              << " drops, " << counts.logins << " logins, " << counts.quietPoints << " quiet points"
              << std::endl;
}

}  // namespace
}  // namespace quillmark::test
