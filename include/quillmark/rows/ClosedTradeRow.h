#pragma once

#include "quillmark/Row.h"

/// One position that has been closed. Money is in the account currency.
class IQmkClosedTradeRow : public IQmkRow {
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
    /// The amount closed.
    virtual int getAmount() = 0;
    /// "B" when it had been bought, "S" when sold.
    virtual const char* getBuySell() = 0;
    /// The profit or loss, before commission and interest.
    virtual double getGrossPL() = 0;
    /// The commission charged.
    virtual double getCommission() = 0;
    /// The interest accrued.
    virtual double getRolloverInterest() = 0;
    /// The price at which it was opened.
    virtual double getOpenRate() = 0;
    /// The quote at which it was opened.
    virtual const char* getOpenQuoteID() = 0;
    /// When it was opened.
    virtual double getOpenTime() = 0;
    /// The order that opened it.
    virtual const char* getOpenOrderID() = 0;
    /// That order's request ID.
    virtual const char* getOpenOrderReqID() = 0;
    /// That order's CustomID.
    virtual const char* getOpenOrderRequestTXT() = 0;
    /// That order's parties text.
    virtual const char* getOpenOrderParties() = 0;
    /// The price at which it was closed.
    virtual double getCloseRate() = 0;
    /// The quote at which it was closed.
    virtual const char* getCloseQuoteID() = 0;
    /// When it was closed.
    virtual double getCloseTime() = 0;
    /// The order that closed it.
    virtual const char* getCloseOrderID() = 0;
    /// That order's request ID.
    virtual const char* getCloseOrderReqID() = 0;
    /// That order's CustomID.
    virtual const char* getCloseOrderRequestTXT() = 0;
    /// That order's parties text.
    virtual const char* getCloseOrderParties() = 0;
    /// The trade of which this one was the remainder.
    virtual const char* getTradeIDOrigin() = 0;
    /// The trade that remains after a partial close.
    virtual const char* getTradeIDRemain() = 0;
    /// The settlement date.
    virtual const char* getValueDate() = 0;
};

/// The same in a live table.
class IQmkClosedTradeTableRow : public IQmkClosedTradeRow {};
