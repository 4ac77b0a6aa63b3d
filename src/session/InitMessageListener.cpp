/*
 * Completes a login by sending the loader's initial requests over the trading session and feeding
 * what comes back to the loader until it returns a trade desk. A message with a request id is
 * looked up in the pending requests, and one without an id is examined as an update that the
 * server pushed. The finished desk, or the error of a failed request, goes to the communicator,
 * which is held weakly and may be gone by then.
 */
#include "session/InitMessageListener.h"

#include <algorithm>

#include "requests/ResponseFactory.h"
#include "session/ServerCommunicator.h"
#include "wire/FixObjectFactory.h"

namespace quillmark {

bool InitMessageListener::requestInitData(wiremsg::IUserSession& session) {
    const auto requests = loader_.createInitRequests();
    // Subscribed before anything is sent, so that an early reply finds its listener.
    session.subscribeMessageListener(shared_from_this());
    // all_of stops at the first request that fails, and the later ones are not sent.
    return std::all_of(requests.begin(), requests.end(),
                       [&](const auto& request) { return pending_.send(*request, session); });
}

void InitMessageListener::onMessage(const wiremsg::IUserSession* /*session*/,
                                    const wiremsg::IFieldGroup& message) {
    const auto pass = link_->enter();
    const auto communicator = pass ? communicator_.lock() : nullptr;
    if (!communicator) return;

    QmkRef<TradeDesk> desk;
    if (getFixRequestId(message).empty()) {
        desk = onUpdate(message);
    } else if (const auto answer = pending_.match(message)) {
        // A reply that yields no response fails the whole login, whatever the other requests
        // bring.
        if (!answer->response) return communicator->onLoginFailed(answer->error);
        desk = onReply(*answer->response);
    }
    // The desk stays null while the loader still waits for more data.
    if (desk) communicator->onInitDataReady(desk, nullptr);
}

QmkRef<TradeDesk> InitMessageListener::onReply(Response& response) {
    const auto* const reply = dynamic_cast<const CommandResponseImpl*>(&response);
    return reply ? loader_.onInitResponse(reply->getCommandCode(), reply->getPayload()) : nullptr;
}

// An RTMP server pushes its properties instead of answering a request for them.
QmkRef<TradeDesk> InitMessageListener::onUpdate(const wiremsg::IFieldGroup& message) {
    const auto update = createResponseFromMessage(message);
    if (!update || update->getPayload().find("SysConfigMsg") == std::string::npos) return nullptr;
    return loader_.onInitResponse(NyrCommandCode::SystemProperties, update->getPayload());
}

}  // namespace quillmark
