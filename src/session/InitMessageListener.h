#pragma once

#include <memory>
#include <utility>

#include "common/LinkGate.h"
#include "session/PendingRequestRegistry.h"
#include "session/TradeDeskLoader.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

class ServerCommunicator;

/// Completes a login whose login data were incomplete: it stands in for the message listener until the
/// replies to the initial requests have all arrived.
class InitMessageListener final : public wiremsg::IUserMessageListener,
                                  public std::enable_shared_from_this<InitMessageListener> {
public:
    InitMessageListener(std::weak_ptr<ServerCommunicator> communicator,
                        std::shared_ptr<IProtocolProvider> provider, std::shared_ptr<LinkGate> link)
        : communicator_(std::move(communicator)), link_(std::move(link)), loader_(std::move(provider)) {}

    /// Subscribes to `session` and sends the requests; false when one of them did not go out.
    bool requestInitData(wiremsg::IUserSession& session);

    void onMessage(const wiremsg::IUserSession* session, const wiremsg::IFieldGroup& message) override;

private:
    QmkRef<TradeDesk> onReply(Response& response);
    QmkRef<TradeDesk> onUpdate(const wiremsg::IFieldGroup& message);

    const std::weak_ptr<ServerCommunicator> communicator_;
    const std::shared_ptr<LinkGate> link_;  // That of the trading session.
    TradeDeskLoader loader_;                // Once subscribed, used by the delivery thread alone.
    PendingRequestRegistry pending_;
};

}  // namespace quillmark
