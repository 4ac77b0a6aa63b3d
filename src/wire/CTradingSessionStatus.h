/*
 * Holds one trading session status as a single struct of values, including lists of instruments
 * and of named values, and declares its conversion to and from a wire message. A new object starts
 * in production mode under the default session ID, with the other values empty or zero.
 */
#pragma once

#include <string>

#include "bwtool/TVector.h"
#include "wire/AFixObject.h"
#include "wire/NamedValue.h"
#include "wire/Tags.h"

namespace quillmark {

/// One instrument of a trading session.
struct CCurrency {
    std::string symbol;
    std::string currency;
    int symbolId = 0;
    int number = 0;
    double roundLot = 0;
};

/// The status of a trading session, "h".
class CTradingSessionStatus final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::TRADING_SESSION_STATUS; }
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

private:
    static constexpr int kProductionMode = 3;
    static constexpr int kOpen = 2;

    struct Fields {
        std::string tradSesReqId;
        std::string tradingSessionId{kDefaultTradingSessionId};
        std::string tradingSessionSubId;
        int mode = kProductionMode;
        std::string rejectReason;
        double startTime = 0;
        double openTime = 0;
        double closeTime = 0;
        std::string text;
        int number = 0;
        double transactTime = 0;
        bwtool::TVector<CCurrency> instruments;
        // A vector and not a NamedValues map, so entries keep their order and a name can occur
        // twice.
        bwtool::TVector<NamedValue> values;
    };

    Fields fields_;
};

}  // namespace quillmark
