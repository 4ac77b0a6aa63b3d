#pragma once

#include <string>
#include <utility>

#include "common/RefCounted.h"
#include "quillmark/Requests.h"
#include "requests/Response.h"
#include "wire/AFixObject.h"

namespace quillmark {

class CVELTResponse;

/// What every request of this library can do: write itself, and make sense of its reply.
/// Once its maker has handed it out, it is safe from any thread and may be sent any number of times.
class BaseRequest : public TThreadSafeAddRefImpl<IQmkRequest> {
public:
    const char* getRequestID() final { return id_.c_str(); }
    int getChildrenCount() override { return 0; }
    IQmkRequest* getChildRequest(int /*index*/) override { return nullptr; }

    const std::string& getId() const { return id_; }

    /// The message to send through `session`.
    virtual OwnedGroup createFieldGroup(wiremsg::IUserSession& session) const = 0;

    /// The response for `reply`. Null if the reply reports a failure, whose reason `error` then receives, and
    /// if it is no reply to a command at all.
    QmkRef<Response> createResponse(std::string& error, const AFixObject& reply) const;

protected:
    explicit BaseRequest(std::string id) : id_(std::move(id)) {}

    /// Whether `reply` reports success. If it does not, `error` receives the reason.
    virtual bool checkReply(const CVELTResponse& reply, std::string& error) const;
    virtual QmkRef<Response> wrapReply(const CVELTResponse& reply) const;

private:
    const std::string id_;
};

}  // namespace quillmark
