/*
 * Times how long the session takes to build a market order from a value map and send it. The
 * trader's onRequest hook counts the orders in place of the broker, so nothing answers them until
 * the benchmark rejects each by its request ID.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "Require.h"
#include "Trader.h"

namespace quillmark::bench {
namespace {

// The session keeps a request until it is answered, so the orders are answered, off the clock, in batches.
constexpr std::size_t kOrdersInFlight = 64;

void SendOrder(benchmark::State& state) {
    std::int64_t received = 0;
    Trader trader;
    trader.onRequest = [&](const wiremsg::IFieldGroup& /*order*/) { ++received; };
    const auto factory = qmkAdopt(trader.session->getRequestFactory());
    const auto order = qmkAdopt(factory->createValueMap());
    order->setString(QmkRequestParam::Command, "CreateOrder");
    order->setString(QmkRequestParam::OrderType, "OM");
    order->setString(QmkRequestParam::AccountID, sim::kAccountId);
    order->setString(QmkRequestParam::OfferID, "1");
    order->setString(QmkRequestParam::BuySell, "B");
    order->setInt(QmkRequestParam::Amount, 100'000);

    std::array<QmkRef<IQmkRequest>, kOrdersInFlight> requests;
    // Counts 64 iterations a pass, one for each order, so the time is per order and received must
    // equal iterations().
    while (state.KeepRunningBatch(kOrdersInFlight)) {
        for (auto& request : requests) {
            request = qmkAdopt(factory->createRequestFromValueMap(order.get()));
            require(request != nullptr, "SendOrder builds a valid order");
            trader.session->sendRequest(request.get());
        }
        state.PauseTiming();
        for (const auto& request : requests) trader.deliver(sim::reject(request->getRequestID(), "Closed."));
        // Drops the requests while the clock is stopped, so that releasing them is not timed.
        requests = {};
        state.ResumeTiming();
    }
    require(received == state.iterations(), "SendOrder gets every order to the broker");
}
BENCHMARK(SendOrder);

}  // namespace
}  // namespace quillmark::bench
