#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "bwtool/TVector.h"
#include "wire/AFixObject.h"
#include "wire/SubscriptionTypes.h"
#include "wire/Tags.h"

namespace quillmark {

/// A request for prices, "V".
class CMarketDataRequest final : public AFixObject {
public:
    /// The flags of `setEntryTypes`.
    enum EntryFlag : unsigned { kBid = 1, kAsk = 2, kHigh = 4, kLow = 8 };

    FixObjectType getType() const override { return FixObjectType::MARKET_DATA_REQUEST; }
    /// Throws `bwtool::BoundException` for an unknown subscription type.
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

    /// Restores the defaults of everything but the reply type and the time frame's ID.
    void reset() { fields_ = {}; }

    void setMDReqID(std::string_view id) { fields_.mdReqId = id; }
    /// An index into `subscriptionTypes`.
    void setSubscriptionType(int index) { fields_.subscriptionType = index; }
    void setEntryTypes(unsigned flags) { fields_.entryFlags = flags; }
    /// Sets the flag that the MDEntryType `type` belongs to, if any.
    void addEntryType(std::string_view type);
    void addSymbol(std::string_view symbol) { fields_.symbols.add(symbol); }
    void setTradingSessionID(std::string_view id) { fields_.tradingSessionId = id; }
    void setTradingSessionSubID(std::string_view id) { fields_.tradingSessionSubId = id; }
    void setTimeframe(int code) { fields_.timeframe = code; }
    void setTimeframeId(std::string_view id) { timeframeId_ = id; }
    /// 0 leaves that end of the range open.
    /// @{
    void setDateFrom(double date) { fields_.dateFrom = date; }
    void setDateTo(double date) { fields_.dateTo = date; }
    /// @}
    void setCount(int count) { fields_.count = std::max(count, 0); }
    void setMarketDepth(int depth) { fields_.marketDepth = depth; }
    void setFlag9100(bool includeWeekends) { fields_.includeWeekends = includeWeekends; }
    void setReplyMsgType(std::string_view type) { replyMsgType_ = type; }

    int getTimeframe() const { return fields_.timeframe; }

private:
    struct Fields {
        std::string mdReqId;
        int subscriptionType = kSnapshotOnly;
        unsigned entryFlags = 0;
        bwtool::TStrVector symbols;
        std::string tradingSessionId{kDefaultTradingSessionId};
        std::string tradingSessionSubId;
        int timeframe = kTickTimeframe;
        double dateFrom = 0;
        double dateTo = 0;
        int count = 300;
        int marketDepth = 0;
        bool includeWeekends = false;
    };

    void writeEntryTypes(const wiremsg::IUserSession& session, wiremsg::IFieldGroup& message) const;
    void writeSelection(const wiremsg::IUserSession& session, wiremsg::IFieldGroup& message) const;

    Fields fields_;
    std::string replyMsgType_;
    std::string timeframeId_;
};

}  // namespace quillmark
