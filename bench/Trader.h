#pragma once

#include <quillmark/Quillmark2.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sim/Broker.h"

namespace quillmark::bench {

/// The offers have the IDs from 1 to this. The ticks are of the first.
inline constexpr int kOffers = 10;

inline constexpr const char* kTick =
    "0;03052012143015123;\n"
    "OFFER;U;1;Q123456789;;;03052012143015123;1.20501;1.20523;;;;;;;T;T;1.21004;1.19876;42;\n";
inline constexpr double kTickBid = 1.20501;

/// A session with live tables, logged in to a simulated broker. The benchmark speaks for that broker, and
/// what it says is handled on the calling thread.
class Trader {
public:
    Trader();
    ~Trader();

    void login();
    void logout();

    /// Hands the message to the session, and returns when the last listener has.
    void deliver(const sim::Message& message) { peer_->send(*message); }

    /// Delivers `kTick` and one at other prices in turn.
    void tick() { deliver(ticks_[ticksSent_++ % ticks_.size()]); }

    /// Asks for a refresh of the trades, and makes the reply: that many, spread over a range of offers.
    sim::Message requestTrades(std::int64_t count, int firstOffer, int lastOffer);

    template <class Table = IQmkTable>
    QmkRef<Table> table(QmkTableType type) const {
        return qmkAdopt(static_cast<Table*>(qmkAdopt(session->getTableManager())->getTable(type)));
    }

    /// When set, it takes the session's requests in place of the broker.
    std::function<void(const wiremsg::IFieldGroup&)> onRequest;

    const QmkRef<IQmkSession> session = qmkAdopt(CQmkTransport::createSession());

private:
    struct StatusWaiter;

    void waitForDirectDelivery();

    const QmkRef<StatusWaiter> status_;
    const std::array<sim::Message, 2> ticks_;
    std::size_t ticksSent_ = 0;
    wiremsg::IPeer* peer_ = nullptr;  // While logged in.
};

/// The ID of the trade with this index in the reply of `Trader::requestTrades`.
inline std::string tradeId(std::int64_t index) { return std::to_string(10'000'000 + index); }

}  // namespace quillmark::bench
