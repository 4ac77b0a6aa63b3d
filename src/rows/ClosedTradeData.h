/*
 * Holds one closed trade, with its opening and closing side by side, and ties the fields to the
 * columns of the closed trades table. The list in the layout drives the key, the cell getters, the
 * comparison and the copying, and its order fixes the column indexes. Nothing in this record is
 * computed by the library.
 */
#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

// The fields are plain, unlike changedMask, so they must not be written while another thread reads
// the record.
struct ClosedTradeData {
    std::string tradeID;
    std::string accountID;
    std::string accountName;
    std::string accountKind;
    std::string offerID;
    int amount = 0;
    std::string buySell;
    double grossPL = 0;
    double commission = 0;
    double rolloverInterest = 0;
    double openRate = 0;
    std::string openQuoteID;
    double openTime = 0;
    std::string openOrderID;
    std::string openOrderReqID;
    std::string openOrderRequestTXT;
    std::string openOrderParties;
    double closeRate = 0;
    std::string closeQuoteID;
    double closeTime = 0;
    std::string closeOrderID;
    std::string closeOrderReqID;
    std::string closeOrderRequestTXT;
    std::string closeOrderParties;
    std::string tradeIDOrigin;
    std::string tradeIDRemain;
    std::string valueDate;

    // Bits follow the column indexes: a change of GrossPL (7) and CloseRate (17) gives 0x20080.
    // The mask is not a column itself, so comparing or copying by columns passes it by.
    LiveCell<ColumnMask> changedMask;
};

template <>
struct TableLayout<ClosedTradeData> {
    static constexpr QmkTableType kType = QmkTableType::CLOSED_TRADES;
    // Equals the length of the list, from TradeID at 0 to ValueDate at 26. A column added without
    // raising this count would be taken for a computed one.
    static constexpr int kServerColumns = 27;
    // The first entry is the key and must be a plain std::string, because keyOf returns a
    // reference to it. Inserting an entry shifts the index and the mask bit of those after it.
    static constexpr ColumnList kColumns{
        Col<&ClosedTradeData::tradeID>{"TradeID"},
        Col<&ClosedTradeData::accountID>{"AccountID"},
        Col<&ClosedTradeData::accountName>{"AccountName"},
        Col<&ClosedTradeData::accountKind>{"AccountKind"},
        Col<&ClosedTradeData::offerID>{"OfferID"},
        Col<&ClosedTradeData::amount>{"Amount"},
        Col<&ClosedTradeData::buySell>{"BuySell"},
        Col<&ClosedTradeData::grossPL>{"GrossPL"},
        Col<&ClosedTradeData::commission>{"Commission"},
        Col<&ClosedTradeData::rolloverInterest>{"RolloverInterest"},
        Col<&ClosedTradeData::openRate>{"OpenRate"},
        Col<&ClosedTradeData::openQuoteID>{"OpenQuoteID"},
        Col<&ClosedTradeData::openTime>{"OpenTime", kDate},
        Col<&ClosedTradeData::openOrderID>{"OpenOrderID"},
        Col<&ClosedTradeData::openOrderReqID>{"OpenOrderReqID"},
        Col<&ClosedTradeData::openOrderRequestTXT>{"OpenOrderRequestTXT"},
        Col<&ClosedTradeData::openOrderParties>{"OpenOrderParties"},
        Col<&ClosedTradeData::closeRate>{"CloseRate"},
        Col<&ClosedTradeData::closeQuoteID>{"CloseQuoteID"},
        Col<&ClosedTradeData::closeTime>{"CloseTime", kDate},
        Col<&ClosedTradeData::closeOrderID>{"CloseOrderID"},
        Col<&ClosedTradeData::closeOrderReqID>{"CloseOrderReqID"},
        Col<&ClosedTradeData::closeOrderRequestTXT>{"CloseOrderRequestTXT"},
        Col<&ClosedTradeData::closeOrderParties>{"CloseOrderParties"},
        Col<&ClosedTradeData::tradeIDOrigin>{"TradeIDOrigin"},
        Col<&ClosedTradeData::tradeIDRemain>{"TradeIDRemain"},
        Col<&ClosedTradeData::valueDate>{"ValueDate"},
    };
};

}  // namespace quillmark
