/*
 * Holds one offer with its prices and instrument settings and ties the shown fields to the columns
 * of the offers table. Besides the columns it keeps the unadjusted prices and a factor derived
 * from the pip cost, which the column machinery neither compares nor copies. Code that carries an
 * offer over to another record by columns must therefore take care of those fields itself.
 */
#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

struct OfferData {
    std::string offerID;
    std::string instrument;
    std::string quoteID;
    double bid = 0;
    double ask = 0;
    double low = 0;
    double high = 0;
    int volume = 0;
    double time = 0;
    std::string bidTradable;
    std::string askTradable;
    double sellInterest = 0;
    double buyInterest = 0;
    std::string contractCurrency;
    int digits = 0;
    double pointSize = 0;
    std::string subscriptionStatus;
    int instrumentType = 0;
    int contractMultiplier = 0;
    std::string tradingStatus;
    std::string valueDate;

    // The prices as the server delivered them, before the instrument's adjustments.
    double rawBid = 0;
    // Has no column, so it must be carried over by hand together with ask, as
    // OfferRow::fillInvalidColumns does.
    double rawAsk = 0;

    // A live cell, because it is computed by the library and may be updated while other threads
    // read the row.
    LiveCell<double> pipCost;
    double unitsPerPipCost = 0;  // The trading unit divided by pipCost. Guarded by the lock of the table.

    LiveCell<ColumnMask> changedMask;
};

template <>
struct TableLayout<OfferData> {
    static constexpr QmkTableType kType = QmkTableType::OFFERS;
    // Indexes 0 to 20 come from the server, which leaves PipCost, at 21, as the only computed
    // column.
    static constexpr int kServerColumns = 21;
    static constexpr ColumnList kColumns{
        Col<&OfferData::offerID>{"OfferID"},
        Col<&OfferData::instrument>{"Instrument"},
        Col<&OfferData::quoteID>{"QuoteID"},
        Col<&OfferData::bid>{"Bid"},
        Col<&OfferData::ask>{"Ask"},
        Col<&OfferData::low>{"Low"},
        Col<&OfferData::high>{"High"},
        Col<&OfferData::volume>{"Volume"},
        Col<&OfferData::time>{"Time", kDate},
        Col<&OfferData::bidTradable>{"BidTradable"},
        Col<&OfferData::askTradable>{"AskTradable"},
        Col<&OfferData::sellInterest>{"SellInterest"},
        Col<&OfferData::buyInterest>{"BuyInterest"},
        Col<&OfferData::contractCurrency>{"ContractCurrency"},
        Col<&OfferData::digits>{"Digits"},
        Col<&OfferData::pointSize>{"PointSize"},
        Col<&OfferData::subscriptionStatus>{"SubscriptionStatus"},
        Col<&OfferData::instrumentType>{"InstrumentType"},
        Col<&OfferData::contractMultiplier>{"ContractMultiplier"},
        Col<&OfferData::tradingStatus>{"TradingStatus"},
        Col<&OfferData::valueDate>{"ValueDate"},
        Col<&OfferData::pipCost>{"PipCost"},
    };
};

}  // namespace quillmark
