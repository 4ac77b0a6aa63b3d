#pragma once

#include <string>

#include "wire/AFixObject.h"

namespace quillmark {

/// The server's refusal of a request for prices, "Y".
class CMarketDataRequestReject final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::MARKET_DATA_REQUEST_REJECT; }
    /// Throws `bwtool::BoundException` for an unknown reason.
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

private:
    std::string mdReqId_;
    int reason_ = 0;  // An index into the known reasons, or -1.
    std::string text_;
};

}  // namespace quillmark
