#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wiremsg/Server.h"

namespace sim {

inline constexpr const char* kAccountId = "A1";

struct Offer {
    std::string symbol;
    int digits;
    double pointSize;
    double bid;
    double ask;
};

struct Trade {
    std::string offerId;
    bool isBuy;
    int amount;
    double openRate;
};

/// One dollar account, three currency pairs, and the server's texts for them. The owner guards it.
class Books {
public:
    /// The order that was filled, and the update rows that tell of it.
    struct Fill {
        std::string orderId;
        std::string rows;
    };

    /// Fills a market order given by its wire fields; empty when it is none, or names what does not exist.
    std::optional<Fill> execute(const wiremsg::Properties& fields);

    /// The result set that answers a table-protocol command code; empty for any other code.
    std::optional<std::string> resultSet(int code) const;

    /// The instruments with their prices, as the RTMP dialect lists them.
    std::string pairsXml() const;
    std::string propertiesXml() const;

    std::string offerRow(const std::string& offerId) const;

    double profitOf(const Trade& trade) const;

    wiremsg::Properties properties{{"BASE_CRNCY", "USD"}, {"BASE_UNIT_SIZE", "1000"}};
    std::map<std::string, Offer> offers{
        {"1", {"EUR/USD", 5, 0.0001, 1.10000, 1.10020}},
        {"2", {"GBP/USD", 5, 0.0001, 1.27000, 1.27030}},
        {"3", {"USD/JPY", 3, 0.01, 150.000, 150.020}},
    };
    std::map<std::string, Trade> trades;
    double balance = 50'000;

private:
    std::string accountRow() const;
    double closeRateOf(const Trade& trade) const;
    std::string open(Trade trade);
    std::string close(const std::string& tradeId);

    std::vector<std::string> closedTradeRows_;
    int lastId_ = 1000;
};

}  // namespace sim
