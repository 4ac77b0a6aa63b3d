/*
 * Times how long a session takes to store a snapshot of 2,000 or 20,000 trades whose stop orders
 * were delivered before. The orders and the making of the reply stay off the clock, so the loop
 * covers one delivery. The checks then read the tables back.
 */
#include <benchmark/benchmark.h>

#include "Require.h"
#include "Trader.h"

namespace quillmark::bench {
namespace {

// A double holds 1.125, which is 9/8, exactly, so countStoppedTrades can compare with ==.
constexpr double kStopRate = 1.125;

sim::Message stopOrders(std::int64_t count) {
    std::string rows;
    for (std::int64_t i = 0; i < count; ++i) {
        // Field 9 ties the order to its trade, and field 12 repeats the offer that requestTrades
        // picks for the same index: index 10 gives offer 1 in both.
        rows += "ORDER;I;" + sim::row({{0, std::to_string(30'000'000 + i)},
                                       {7, sim::number(kStopRate)},
                                       {9, tradeId(i)},
                                       {10, sim::kAccountId},
                                       {12, std::to_string(1 + i % kOffers)},
                                       {32, "S"},
                                       {33, "W"},
                                       {43, "Y"}});
    }
    return sim::update(rows);
}

std::int64_t countStoppedTrades(IQmkTradesTable& trades) {
    std::int64_t count = 0;
    QmkTableIterator position;
    for (QmkRef<IQmkTradeTableRow> row; trades.getNextRow(position, row.out());)
        count += row->getStop() == kStopRate;
    return count;
}

// One iteration to a session: a table that was emptied would keep the room that it had grown.
void FillTrades(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    Trader trader;
    trader.deliver(stopOrders(count));
    const sim::Message reply = trader.requestTrades(count, 1, kOffers);

    for ([[maybe_unused]] auto iteration : state) trader.deliver(reply);

    require(countStoppedTrades(*trader.table<IQmkTradesTable>(QmkTableType::TRADES)) == count,
            "FillTrades stores every trade with its stop");
    require(trader.table(QmkTableType::SUMMARY)->size() == kOffers, "FillTrades sums up every instrument");
}
BENCHMARK(FillTrades)->Arg(2'000)->Arg(20'000)->Iterations(1);

}  // namespace
}  // namespace quillmark::bench
