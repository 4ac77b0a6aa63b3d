#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

struct TradeData {
    std::string tradeID;
    std::string accountID;
    std::string accountName;
    std::string accountKind;
    std::string offerID;
    int amount = 0;
    std::string buySell;
    double openRate = 0;
    double openTime = 0;
    std::string openQuoteID;
    std::string openOrderID;
    std::string openOrderReqID;
    std::string openOrderRequestTXT;
    double commission = 0;
    double rolloverInterest = 0;
    std::string tradeIDOrigin;
    int usedMargin = 0;
    std::string valueDate;
    std::string parties;

    LiveCell<double> pl;
    LiveCell<double> grossPL;
    LiveCell<double> close;
    LiveCell<double> stop;
    LiveCell<double> limit;

    LiveCell<ColumnMask> changedMask;

    bool isBuy() const { return buySell.starts_with('B'); }
};

template <>
struct TableLayout<TradeData> {
    static constexpr QmkTableType kType = QmkTableType::TRADES;
    static constexpr int kServerColumns = 19;
    static constexpr ColumnList kColumns{
        Col<&TradeData::tradeID>{"TradeID"},
        Col<&TradeData::accountID>{"AccountID"},
        Col<&TradeData::accountName>{"AccountName"},
        Col<&TradeData::accountKind>{"AccountKind"},
        Col<&TradeData::offerID>{"OfferID"},
        Col<&TradeData::amount>{"Amount"},
        Col<&TradeData::buySell>{"BuySell"},
        Col<&TradeData::openRate>{"OpenRate"},
        Col<&TradeData::openTime>{"OpenTime", kDate},
        Col<&TradeData::openQuoteID>{"OpenQuoteID"},
        Col<&TradeData::openOrderID>{"OpenOrderID"},
        Col<&TradeData::openOrderReqID>{"OpenOrderReqID"},
        Col<&TradeData::openOrderRequestTXT>{"OpenOrderRequestTXT"},
        Col<&TradeData::commission>{"Commission"},
        Col<&TradeData::rolloverInterest>{"RolloverInterest"},
        Col<&TradeData::tradeIDOrigin>{"TradeIDOrigin"},
        Col<&TradeData::usedMargin>{"UsedMargin"},
        Col<&TradeData::valueDate>{"ValueDate"},
        Col<&TradeData::parties>{"Parties"},
        Col<&TradeData::pl>{"PL"},
        Col<&TradeData::grossPL>{"GrossPL"},
        Col<&TradeData::close>{"Close"},
        Col<&TradeData::stop>{"Stop"},
        Col<&TradeData::limit>{"Limit"},
    };
};

}  // namespace quillmark
