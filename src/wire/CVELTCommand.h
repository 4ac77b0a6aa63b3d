#pragma once

#include "wire/CTradeSessionRequest.h"

namespace quillmark {

/// The envelope of a command. It adds nothing to the message.
class CVELTCommand final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::COMMAND_WRAPPER; }
    bool fromFieldGroup(const wiremsg::IFieldGroup& /*message*/) override { return false; }

    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override {
        return request_ ? request_->toFieldGroup(session) : nullptr;
    }

    /// Takes no reference: the caller keeps `request` alive.
    void setRequest(CTradeSessionRequest* request) { request_ = request; }

private:
    CTradeSessionRequest* request_ = nullptr;
};

}  // namespace quillmark
