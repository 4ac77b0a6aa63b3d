/*
 * Logs in to a simulated broker, sends one market order and waits for the answer. Both waits work
 * alike: main() takes a future from a listener's promise, subscribes the listener, makes the call
 * and blocks until a callback on a library thread sets the promise. A failed login, a request that
 * cannot be built and a failed order each end with exit code 1.
 */
#include <quillmark/Quillmark2.h>

#include <cstdio>
#include <future>

#include "sim/Broker.h"

// The library calls listeners on its own threads. These two hand the outcome to main().
struct Login : TThreadSafeAddRefImpl<IQmkSessionStatus> {
    void onSessionStatusChanged(QmkSessionStatusCode status) override {
        // Any other status is passed over, so main() goes on waiting while the login is under way.
        if (status == QmkSessionStatusCode::CONNECTED) done.set_value(true);
    }
    void onLoginFailed(const char* error) override {
        std::printf("Login failed: %s\n", error);
        done.set_value(false);
    }
    std::promise<bool> done;
};

struct Reply : TThreadSafeAddRefImpl<IQmkResponseListener> {
    void onRequestCompleted(const char*, IQmkResponse*) override { done.set_value(true); }
    void onRequestFailed(const char*, const char* error) override {
        std::printf("Order failed: %s\n", error);
        done.set_value(false);
    }
    void onTablesUpdates(IQmkResponse*) override {}
    std::promise<bool> done;
};

int main() {
    sim::Broker::start("sim://demo");  // Stands in for a real broker.

    // The returned object carries one reference for the caller; qmkAdopt takes it over and
    // releases it at the end of main().
    const auto session = qmkAdopt(CQmkTransport::createSession());
    const auto login = qmkMake<Login>();
    auto loggedIn = login->done.get_future();
    // Subscribed before login(), or the outcome could come while nobody listens and loggedIn.get()
    // would block forever.
    session->subscribeSessionStatus(login.get());
    session->login("demo", "demo", "sim://demo", "Demo");
    if (!loggedIn.get()) return 1;

    const auto factory = qmkAdopt(session->getRequestFactory());
    const auto order = qmkAdopt(factory->createValueMap());
    order->setString(QmkRequestParam::Command, "CreateOrder");
    order->setString(QmkRequestParam::OrderType, "OM");  // Open at the market price.
    order->setString(QmkRequestParam::AccountID, "A1");
    order->setString(QmkRequestParam::OfferID, "1");  // EUR/USD
    order->setString(QmkRequestParam::BuySell, "B");
    order->setInt(QmkRequestParam::Amount, 100'000);
    const auto request = qmkAdopt(factory->createRequestFromValueMap(order.get()));
    if (!request) return 1;  // factory->getLastError() says why.

    const auto reply = qmkMake<Reply>();
    auto accepted = reply->done.get_future();
    session->subscribeResponse(reply.get());
    session->sendRequest(request.get());
    if (!accepted.get()) return 1;

    std::puts("The broker accepted the order.");
    session->logout();
}
