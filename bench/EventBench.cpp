/*
 * Times one call of an Event and one of a Boost signal, each with 1 or 100 handlers that add to
 * one Receiver, so the two runs differ in how they dispatch.
 */
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <cstdint>

#include "Require.h"
#include "common/Event.h"

namespace quillmark::bench {
namespace {

struct Receiver {
    void add(int value) { sum += value; }

    std::int64_t sum = 0;
};

void Emit(benchmark::State& state) {
    Receiver receiver;
    ConnectionTracker tracker;
    Event<int> event;
    for (int i = 0; i < state.range(0); ++i) event.connectFunction<&Receiver::add>(tracker, &receiver);

    for ([[maybe_unused]] auto iteration : state) event.emit(1);

    // Each emit sends 1, so 5 iterations with 100 handlers must sum to 500. A handler that is
    // skipped or called twice breaks the equation.
    require(receiver.sum == state.iterations() * state.range(0), "Emit calls every handler");
}
BENCHMARK(Emit)->Arg(1)->Arg(100);

void Signals2Emit(benchmark::State& state) {
    Receiver receiver;
    boost::signals2::signal<void(int)> signal;
    for (int i = 0; i < state.range(0); ++i) signal.connect([&](int value) { receiver.add(value); });

    for ([[maybe_unused]] auto iteration : state) signal(1);

    require(receiver.sum == state.iterations() * state.range(0), "Signals2Emit calls every handler");
}
BENCHMARK(Signals2Emit)->Arg(1)->Arg(100);

}  // namespace
}  // namespace quillmark::bench
