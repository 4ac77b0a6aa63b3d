/*
 * Logs a session in to a scripted server and returns it once its messages arrive on the calling
 * thread. connect() blocks until the login's outcome is known; only after a success does
 * takeOverDelivery() switch the delivery over and probe until it has taken effect.
 */
#include "SynchronousLogin.h"

#include <chrono>
#include <future>
#include <thread>

#include "sim/Messages.h"
#include "support/Listeners.h"
#include "wiremsg/ConnectionManager.h"

namespace quillmark::fuzz {
namespace {

constexpr const char* kUrl = "sim://fuzz";

bool connect(IQmkSession& session) {
    struct Outcome {
        std::once_flag known;
        std::promise<bool> connected;
    };
    const auto outcome = std::make_shared<Outcome>();
    auto connected = outcome->connected.get_future();
    const auto report = [outcome](bool success) {
        // Setting a promise twice throws, and more than one callback may report, so only the first
        // outcome counts.
        std::call_once(outcome->known, [&] { outcome->connected.set_value(success); });
    };
    const auto listener = qmkMake<test::StatusCallbacks>();
    listener->loginFailed = [report](const char*) { report(false); };
    listener->status = [report](QmkSessionStatusCode code) {
        if (code != QmkSessionStatusCode::CONNECTING) report(code == QmkSessionStatusCode::CONNECTED);
    };
    session.subscribeSessionStatus(listener.get());
    session.login("demo", "demo", kUrl, "Demo");
    return connected.get();
}

// A message is delivered on the sender's thread only once the session's own thread has nothing left to do.
void takeOverDelivery(IQmkSession& session, ScriptedServer& server) {
    // Each thread has its own copy. A callback on the session's thread sets that thread's flag, so
    // the loop below ends only when a message was delivered right here.
    static thread_local bool deliveredHere;
    // An earlier login on this thread left the flag true, which would end the loop after one push.
    deliveredHere = false;
    const auto listener = qmkMake<test::ResponseCallbacks>();
    listener->updated = [](IQmkResponse*) { deliveredHere = true; };
    session.subscribeResponse(listener.get());
    wiremsg::ConnectionManagerEx::setAsync(0);
    const sim::Message empty = sim::message("U60", {});
    for (server.push(*empty); !deliveredHere; server.push(*empty)) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    session.unsubscribeResponse(listener.get());
}

}  // namespace

QmkRef<IQmkSession> logInSynchronously(const std::shared_ptr<ScriptedServer>& server) {
    auto session = qmkAdopt(CQmkTransport::createSession());
    session->useTableManager(QmkTableManagerMode::TABLES);
    wiremsg::registerServer(kUrl, server);
    const bool connected = connect(*session);
    // The URL is needed only while connecting. Freeing it before the check lets the next login
    // register it again, even after a failure.
    wiremsg::unregisterServer(kUrl);
    if (!connected) return nullptr;
    takeOverDelivery(*session, *server);
    return session;
}

}  // namespace quillmark::fuzz
