/*
 * Runs a session against a simulated broker and lets a benchmark send messages in that broker's
 * place. The broker's login hook stores the peer that deliver sends through, and its intercept
 * hook passes requests to onRequest while that is set. A status waiter turns the session's status
 * callbacks into blocking waits. Each login ends with ticks that go on until one is handled on the
 * calling thread.
 */
#include "Trader.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Require.h"
#include "support/Listeners.h"
#include "wiremsg/ConnectionManager.h"

namespace quillmark::bench {
namespace {

constexpr const char* kUrl = "sim://bench";
constexpr std::chrono::seconds kPatience{30};

// Its prices differ from those of kTick, so ticks sent in turn do not repeat the price before.
constexpr const char* kOtherTick =
    "0;03052012143015456;\n"
    "OFFER;U;1;Q123456790;;;03052012143015456;1.20504;1.20526;;;;;;;T;T;1.21004;1.19876;43;\n";

sim::Message updateMessage(const char* text) { return sim::message("U60", {{"58", text}}); }

// The open rate runs from 1.2 at index 0 to 1.20999 at index 999 and then starts again. Every
// third trade is a sell.
std::string tradeRow(std::int64_t index, std::int64_t offer) {
    return sim::row({{0, tradeId(index)},
                     {4, sim::kAccountId},
                     {5, "Demo"},
                     {6, std::to_string(offer)},
                     {7, "0.12"},
                     {8, "0.5"},
                     {9, "03052012143015"},
                     {10, sim::number(static_cast<double>(120'000 + index % 1000) / 100'000)},
                     {11, "Q123456789"},
                     {12, index % 3 == 0 ? "S" : "B"},
                     {13, "10000"},
                     {20, "200"},
                     {21, "32"},
                     {22, std::to_string(20'000'000 + index)},
                     {23, std::to_string(40'000'000 + index)}});
}

}  // namespace

struct Trader::StatusWaiter final : TThreadSafeAddRefImpl<IQmkSessionStatus> {
    void onSessionStatusChanged(QmkSessionStatusCode code) override {
        const std::scoped_lock lock(mutex);
        status = code;
        changed.notify_all();
    }

    // Nothing is recorded, so a failed login shows up when waitFor gives up after kPatience.
    void onLoginFailed(const char* /*error*/) override {}

    // Returns false when the time runs out. A status that came before the call counts too, as the
    // predicate is tested first.
    bool waitFor(QmkSessionStatusCode code) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kPatience, [&] { return status == code; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    QmkSessionStatusCode status = QmkSessionStatusCode::DISCONNECTED;  // Guarded by mutex.
};

Trader::Trader() : status_(qmkMake<StatusWaiter>()), ticks_{updateMessage(kTick), updateMessage(kOtherTick)} {
    sim::BrokerSettings settings;
    // IDs 4 to 10 get made-up instruments, from EEE/USD to KKK/USD.
    for (int id = 4; id <= kOffers; ++id) {
        settings.offers[std::to_string(id)] = {std::string(3, static_cast<char>('A' + id)) + "/USD", 5,
                                               0.0001, 1.2, 1.2002};
    }
    settings.beforeLogin = [this](sim::Link, wiremsg::IPeer& peer, const wiremsg::LoginRequest&) {
        peer_ = &peer;
        return std::nullopt;
    };
    settings.intercept = [this](const wiremsg::IFieldGroup& request) {
        if (onRequest) onRequest(request);
        return onRequest != nullptr;
    };
    sim::Broker::start(kUrl, settings);
    session->subscribeSessionStatus(status_.get());
    session->useTableManager(QmkTableManagerMode::TABLES);
    login();
}

Trader::~Trader() {
    session->logout();
    // The result is ignored, since an exception must not leave a destructor.
    status_->waitFor(QmkSessionStatusCode::DISCONNECTED);
    wiremsg::unregisterServer(kUrl);
}

void Trader::login() {
    wiremsg::ConnectionManagerEx::setAsync(1);
    session->login("demo", "demo", kUrl, "Demo");
    require(status_->waitFor(QmkSessionStatusCode::CONNECTED), "the session logs in");
    wiremsg::ConnectionManagerEx::setAsync(0);
    waitForDirectDelivery();
}

void Trader::logout() {
    session->logout();
    require(status_->waitFor(QmkSessionStatusCode::DISCONNECTED), "the session logs out");
}

// A message is still queued while the delivery thread is busy with what the login left behind.
void Trader::waitForDirectDelivery() {
    // Shared with the listener, which stays subscribed if the require below throws.
    const auto direct = std::make_shared<std::atomic<bool>>(false);
    const auto listener = qmkMake<test::ResponseCallbacks>();
    listener->updated = [direct, caller = std::this_thread::get_id()](IQmkResponse*) {
        if (std::this_thread::get_id() == caller) *direct = true;
    };
    session->subscribeResponse(listener.get());
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (tick(); !*direct; tick()) {
        require(std::chrono::steady_clock::now() < deadline, "messages arrive on the calling thread");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    session->unsubscribeResponse(listener.get());
}

sim::Message Trader::requestTrades(std::int64_t count, int firstOffer, int lastOffer) {
    std::string requestId;
    // The refresh must send its request before it returns, because this hook is removed right
    // after it. A hook that the caller had set is lost here too.
    onRequest = [&](const wiremsg::IFieldGroup& request) { requestId = request.getString("112"); };
    table(QmkTableType::TRADES)->refresh();
    onRequest = nullptr;

    // With offers 2 to 10, indexes 0 to 8 take them in order and index 9 takes 2 again. lastOffer
    // must not be below firstOffer.
    std::string rows = "0;\n";
    for (std::int64_t i = 0; i < count; ++i)
        rows += tradeRow(i, firstOffer + i % (lastOffer - firstOffer + 1));
    return sim::reply(requestId, rows);
}

}  // namespace quillmark::bench
