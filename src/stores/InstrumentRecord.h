#pragma once

#include <cstdint>
#include <string>

namespace quillmark {

/// The bit of each field in `InstrumentRecord::unchangedMask`.
namespace unchanged {
enum Bit : std::uint32_t {
    kOfferID = 1U << 0,
    kSymbol = 1U << 1,
    kContractCurrency = 1U << 2,
    kPrecision = 1U << 3,
    kPointSize = 1U << 4,
    kSellAdj = 1U << 5,
    kBuyAdj = 1U << 6,
    kSubscriptionStatus = 1U << 7,
    kInstrumentType = 1U << 8,
    kContractMultiplier = 1U << 9,
    kSellInterest = 1U << 10,
    kBuyInterest = 1U << 11,
    kColumn23 = 1U << 12,
    kPermissionList = 1U << 13,
    kColumn27 = 1U << 14,
    kColumn28 = 1U << 15,
    kColumn29 = 1U << 16,
    kColumn30 = 1U << 17,
    kMaxQuantity = 1U << 18,
    kMinQuantity = 1U << 19,
    kTradingStatus = 1U << 20,
    kLotSize = 1U << 21,
    kColumn38 = 1U << 22,
    kValueDate = 1U << 23,
};
}  // namespace unchanged

/// What describes one instrument. A field that is named by number holds that column of the server's row.
struct InstrumentRecord {
    std::string offerID;
    std::string symbol;
    std::string contractCurrency;
    int precision = 0;
    double pointSize = 0;
    double sellAdj = 0;
    double buyAdj = 0;
    std::string subscriptionStatus;
    int instrumentType = 0;
    int contractMultiplier = 0;
    double sellInterest = 0;
    double buyInterest = 0;
    std::string column23;  // An update applies only to a record with the same text here.
    std::string permissionList;
    double column27 = 0;
    double column28 = 0;
    double column29 = 0;
    double column30 = 0;
    int maxQuantity = 0;
    int minQuantity = 0;
    std::string tradingStatus;
    int lotSize = 0;
    std::string column38;
    std::string valueDate;

    /// The fields that an update row marked as unchanged and so does not carry. 0 in a stored record.
    std::uint32_t unchangedMask = 0;

    bool isCurrencyPair() const { return instrumentType == 1; }
    bool isMarketClosed() const { return tradingStatus.empty() || tradingStatus.starts_with('C'); }
};

}  // namespace quillmark
