#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "common/LinkGate.h"
#include "session/PendingRequestRegistry.h"
#include "session/SessionContext.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

/// Turns what both connections of one login receive into calls of the session's response listeners.
class CMessageListener final : public std::enable_shared_from_this<CMessageListener> {
public:
    explicit CMessageListener(std::shared_ptr<SessionContext> context) : context_(std::move(context)) {}

    /// What to subscribe to one link of the login: it hands on what the link delivers while its gate lets the
    /// delivery in, and holds this listener.
    std::shared_ptr<wiremsg::IUserMessageListener> listenerFor(std::shared_ptr<LinkGate> link);

    PendingRequestRegistry& pendingRequests() { return pending_; }

    /// The login has ended. A message that is on its way must not reach the tables of the next one.
    void close() { closed_ = true; }

private:
    class LinkListener;

    void onMessage(const std::shared_ptr<const LinkGate>& link, const wiremsg::IFieldGroup& message);
    void dispatchTablesUpdates(const std::shared_ptr<const LinkGate>& link,
                               const wiremsg::IFieldGroup& message);
    void dispatchAnswer(const wiremsg::IFieldGroup& message);

    template <class Call>
    void callListeners(Call call);

    const std::shared_ptr<SessionContext> context_;
    PendingRequestRegistry pending_;
    std::atomic<bool> closed_{false};
};

}  // namespace quillmark
