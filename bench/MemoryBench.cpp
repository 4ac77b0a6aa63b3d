/*
 * Measures heap growth in bytes, not time, and hands it to the reporter through the kBytesCounter
 * counter. Each benchmark runs one iteration, in which heapGrowth repeats a step on threads of its
 * own and compares the heap before and after. Warm-up calls, where a benchmark has them, come
 * first, so that growth which happens once is left out of the figure.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <future>
#include <thread>

#include "ChangeCounter.h"
#include "Require.h"
#include "TargetReporter.h"
#include "Trader.h"

namespace quillmark::bench {
namespace {

// Adds the bytes in use inside the arenas to those in blocks that were mapped on their own.
double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// By how many bytes `step` makes the heap grow from its first `warmUp` calls to the end of all `total`.
template <class Step>
double heapGrowth(int warmUp, int total, Step step) {
    // The freed blocks that a thread keeps for itself count as in use until it ends.
    const auto repeatOnOwnThread = [&](int count) {
        // get() waits for the thread and rethrows what a step threw, such as a failed require.
        std::async(std::launch::async, [&] {
            for (int i = 0; i < count; ++i) step();
        }).get();
    };
    repeatOnOwnThread(warmUp);
    const double before = heapInUse();
    repeatOnOwnThread(total - warmUp);
    return heapInUse() - before;
}

void HeapPerTrade(benchmark::State& state) {
    constexpr int kTrades = 10'000;
    Trader trader;
    const sim::Message reply = trader.requestTrades(kTrades, 1, kOffers);
    for ([[maybe_unused]] auto iteration : state) {
        // Without a warm-up the whole cost counts: growth of 20,000,000 bytes over 10,000 trades
        // is 2,000 a trade.
        state.counters[kBytesCounter] = heapGrowth(0, 1, [&] { trader.deliver(reply); }) / kTrades;
    }
    require(trader.table(QmkTableType::TRADES)->size() == kTrades, "HeapPerTrade stores every trade");
}
BENCHMARK(HeapPerTrade)->Iterations(1)->Repetitions(1);

void HeapOverTicks(benchmark::State& state, bool withReader) {
    constexpr int kTicks = 1'000'000;
    Trader trader;
    trader.deliver(trader.requestTrades(1, 1, 1));
    const auto offers = trader.table<IQmkOffersTable>(QmkTableType::OFFERS);
    const ChangeCounter changes(offers);

    // Declared before the reader, so that the jthread stops and joins before the flag it writes is
    // destroyed.
    std::atomic<bool> hasRead = false;
    std::jthread reader;
    if (withReader) {
        reader = std::jthread([&](const std::stop_token& stop) {
            for (QmkRef<IQmkOfferTableRow> row; !stop.stop_requested();) {
                if (offers->findRow("1", row.out())) hasRead = true;
            }
        });
    }
    for ([[maybe_unused]] auto iteration : state) {
        state.counters[kBytesCounter] = heapGrowth(10'000, kTicks, [&] { trader.tick(); });
    }
    require(changes.count() == kTicks, "HeapOverTicks changes the offer with every tick");
    require(hasRead == withReader, "the reader thread finds the offer");
}
BENCHMARK_CAPTURE(HeapOverTicks, alone, false)->Iterations(1)->Repetitions(1);
BENCHMARK_CAPTURE(HeapOverTicks, withReader, true)->Iterations(1)->Repetitions(1);

void HeapOverLogins(benchmark::State& state) {
    constexpr int kWarmUp = 100;
    Trader trader;
    for ([[maybe_unused]] auto iteration : state) {
        // The constructor has logged in already, so a step logs out first. The figure covers the
        // 1,000 logins after the first 100.
        state.counters[kBytesCounter] = heapGrowth(kWarmUp, kWarmUp + 1'000, [&] {
            trader.logout();
            trader.login();
            require(trader.table(QmkTableType::OFFERS)->size() == kOffers, "every login loads the offers");
        });
    }
}
BENCHMARK(HeapOverLogins)->Iterations(1)->Repetitions(1);

}  // namespace
}  // namespace quillmark::bench
