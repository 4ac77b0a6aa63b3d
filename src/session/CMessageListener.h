#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "session/PendingRequestRegistry.h"
#include "session/SessionContext.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

/// Turns what both connections of one login receive into calls of the session's response listeners.
class CMessageListener final : public wiremsg::IUserMessageListener {
public:
    explicit CMessageListener(std::shared_ptr<SessionContext> context) : context_(std::move(context)) {}

    void onMessage(const wiremsg::IUserSession* session, const wiremsg::IFieldGroup& message) override;

    PendingRequestRegistry& pendingRequests() { return pending_; }

    /// The login has ended. A message that is on its way must not reach the tables of the next one.
    void close() { closed_ = true; }

private:
    void dispatchTablesUpdates(const wiremsg::IFieldGroup& message);
    void dispatchAnswer(const wiremsg::IFieldGroup& message);

    template <class Call>
    void callListeners(Call call);

    const std::shared_ptr<SessionContext> context_;
    PendingRequestRegistry pending_;
    std::atomic<bool> closed_{false};
};

}  // namespace quillmark
