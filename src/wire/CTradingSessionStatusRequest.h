#pragma once

#include <string>

#include "wire/AFixObject.h"
#include "wire/SubscriptionTypes.h"
#include "wire/Tags.h"

namespace quillmark {

/// A request for the status of a trading session, "g".
class CTradingSessionStatusRequest final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::TRADING_SESSION_STATUS_REQUEST; }
    /// Throws `bwtool::BoundException` for an unknown subscription type.
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

private:
    struct Fields {
        std::string tradSesReqId;
        std::string tradingSessionId{kDefaultTradingSessionId};
        std::string tradingSessionSubId;
        int subscriptionType = kSnapshotOnly;
    };

    Fields fields_;
};

}  // namespace quillmark
