#pragma once

#include "quillmark/Row.h"

/// One open position. Money is in the account currency.
class IQmkTradeRow : public IQmkRow {
public:
    /// The key.
    virtual const char* getTradeID() = 0;
    /// The account that it belongs to.
    virtual const char* getAccountID() = 0;
    /// That account's display name.
    virtual const char* getAccountName() = 0;
    /// That account's kind.
    virtual const char* getAccountKind() = 0;
    /// The instrument.
    virtual const char* getOfferID() = 0;
    /// The size of the position.
    virtual int getAmount() = 0;
    /// "B" when bought, "S" when sold.
    virtual const char* getBuySell() = 0;
    /// The price at which it was opened.
    virtual double getOpenRate() = 0;
    /// When it was opened.
    virtual double getOpenTime() = 0;
    /// The quote at which it was opened.
    virtual const char* getOpenQuoteID() = 0;
    /// The order that opened it.
    virtual const char* getOpenOrderID() = 0;
    /// That order's request ID.
    virtual const char* getOpenOrderReqID() = 0;
    /// That order's CustomID.
    virtual const char* getOpenOrderRequestTXT() = 0;
    /// The commission charged.
    virtual double getCommission() = 0;
    /// The interest accrued.
    virtual double getRolloverInterest() = 0;
    /// The trade of which this one is the remainder.
    virtual const char* getTradeIDOrigin() = 0;
    /// The margin that it takes up.
    virtual int getUsedMargin() = 0;
    /// The settlement date.
    virtual const char* getValueDate() = 0;
    /// The parties text of the opening order.
    virtual const char* getParties() = 0;
};

/// The same in a live table, with the columns that the library computes.
/// A figure that cannot be computed, for want of a price, keeps its last value.
class IQmkTradeTableRow : public IQmkTradeRow {
public:
    /// The profit or loss in points.
    virtual double getPL() = 0;
    /// The profit or loss in money, before commission and interest.
    virtual double getGrossPL() = 0;
    /// The price at which it would close now: the bid for a buy, the ask for a sell.
    virtual double getClose() = 0;
    /// The rate of its stop order; 0 without one.
    virtual double getStop() = 0;
    /// The rate of its limit order; 0 without one.
    virtual double getLimit() = 0;
};
