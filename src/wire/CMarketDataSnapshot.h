#pragma once

#include <map>
#include <string>
#include <string_view>

#include "wire/AFixObject.h"
#include "wire/Tags.h"

namespace quillmark {

class GroupListWriter;

/// One tick or candle, "W".
class CMarketDataSnapshot final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::MARKET_DATA_SNAPSHOT; }
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

    /// Whether it has a symbol, a time and the prices of at least one side.
    bool isValid() const;

private:
    /// What the bid or the ask entry tells besides its price.
    struct Quote {
        static constexpr int kNoType = -1;

        void read(const wiremsg::IFieldGroup& entry);
        void write(wiremsg::IFieldGroup& entry) const;

        std::string id;
        std::string condition;
        int type = kNoType;
        double expiry = 0;
    };

    struct Fields {
        std::string mdReqId;
        std::string symbol;
        int symbolId = 0;
        int timeframe = kTickTimeframe;
        int continuation = 0;
        double time = 0;
        std::map<std::string_view, double> prices;  // By place, a constant of `entryType`; none is 0.
        std::string quoteEntryId;
        Quote bid;
        Quote ask;
        std::string tradingSessionId{kDefaultTradingSessionId};
        std::string tradingSessionSubId;
    };

    void readEntry(const wiremsg::IFieldGroup& entry);
    void readPrice(const wiremsg::IFieldGroup& entry, std::string_view place);
    void addEntry(GroupListWriter& entries, std::string_view type, double price) const;

    Fields fields_;
};

}  // namespace quillmark
