/*
 * Times what a price tick costs at three depths: a bare scan of its text, a reader over one stored
 * update, and a full delivery into live tables. The scan gives the unit that the reporter divides
 * other times by. The table benchmarks share measureTicks, which counts announced changes to prove
 * that the ticks had their effect.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "ChangeCounter.h"
#include "Require.h"
#include "Trader.h"
#include "support/Listeners.h"

namespace quillmark::bench {
namespace {

// The unit of the other figures: the least that anything must do to read a tick.
void TickFloor(benchmark::State& state) {
    int converted = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const char* cell = kTick;
        // Hides the pointer's value from the compiler, which could otherwise work on the constant
        // text ahead of time.
        benchmark::DoNotOptimize(cell);
        converted = 0;
        while (*cell) {
            const char* const end = cell + std::strcspn(cell, ";\n");
            // Leaves out empty cells and text such as Q123456789 or T.
            if (*cell >= '0' && *cell <= '9') {
                double value = 0;
                converted += std::from_chars(cell, end, value).ptr == end;
                benchmark::DoNotOptimize(value);
            }
            // Steps over the separator. The text must end in one, as kTick does, or this would
            // pass the terminating null.
            cell = end + 1;
        }
    }
    require(converted == 9, "TickFloor converts the nine numbers");
}
BENCHMARK(TickFloor);

void TickToReader(benchmark::State& state) {
    Trader trader;
    QmkRef<IQmkResponse> update;
    const auto listener = qmkMake<test::ResponseCallbacks>();
    listener->updated = [&](IQmkResponse* response) { update = qmkShare(response); };
    trader.session->subscribeResponse(listener.get());
    trader.deliver(sim::message("U60", {{"58", kTick}}));
    trader.session->unsubscribeResponse(listener.get());
    require(update != nullptr, "TickToReader has an update to read");
    const auto readers = qmkAdopt(trader.session->getResponseReaderFactory());

    double bid = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto reader = qmkAdopt(readers->createTablesUpdatesReader(update.get()));
        bid = qmkAdopt(reader->getOfferRow(0))->getBid();
    }
    require(std::abs(bid - kTickBid) < 1e-9, "TickToReader reads the bid");
}
BENCHMARK(TickToReader);

void measureTicks(benchmark::State& state, Trader& trader, std::int64_t movedTrades) {
    require(trader.table(QmkTableType::TRADES)->size() == state.range(0), "the trades are open");
    // The counters start after the trades are in, so they see the ticks alone. With 100 moved
    // trades, 5 ticks must give 500 changes in each of the last three tables.
    const ChangeCounter offers(trader.table(QmkTableType::OFFERS));
    const ChangeCounter trades(trader.table(QmkTableType::TRADES));
    const ChangeCounter accounts(trader.table(QmkTableType::ACCOUNTS));
    const ChangeCounter summary(trader.table(QmkTableType::SUMMARY));

    for ([[maybe_unused]] auto iteration : state) trader.tick();

    require(offers.count() == state.iterations(), "every tick changes the offer");
    for (const ChangeCounter* moved : {&trades, &accounts, &summary}) {
        require(moved->count() == state.iterations() * movedTrades,
                "every trade on the instrument changes, and with it the account and the summary");
    }
}

void TickToListener(benchmark::State& state) {
    Trader trader;
    trader.deliver(trader.requestTrades(state.range(0), 1, 1));
    measureTicks(state, trader, state.range(0));
}
BENCHMARK(TickToListener)->Arg(0)->Arg(100)->Arg(1000);

void TickAmongOthers(benchmark::State& state) {
    Trader trader;
    // The trades lie on offers 2 to 10 and the ticks move offer 1, so no trade may change.
    trader.deliver(trader.requestTrades(state.range(0), 2, kOffers));
    measureTicks(state, trader, 0);
}
BENCHMARK(TickAmongOthers)->Arg(10'000);

}  // namespace
}  // namespace quillmark::bench
