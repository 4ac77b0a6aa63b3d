#pragma once

#include "quillmark/Row.h"

/// One order that is waiting or being executed.
class IQmkOrderRow : public IQmkRow {
public:
    /// The key.
    virtual const char* getOrderID() = 0;
    /// The request that made it.
    virtual const char* getRequestID() = 0;
    /// The price at which it is placed.
    virtual double getRate() = 0;
    /// The price at which it was executed.
    virtual double getExecutionRate() = 0;
    /// The lower end of a range order.
    virtual double getRateMin() = 0;
    /// The upper end of a range order.
    virtual double getRateMax() = 0;
    /// The trade that it opens, closes or protects.
    virtual const char* getTradeID() = 0;
    /// The account that it belongs to.
    virtual const char* getAccountID() = 0;
    /// That account's display name.
    virtual const char* getAccountName() = 0;
    /// The instrument.
    virtual const char* getOfferID() = 0;
    /// Whether it applies to the whole net position.
    virtual bool getNetQuantity() = 0;
    /// "B" to buy, "S" to sell.
    virtual const char* getBuySell() = 0;
    /// "O" when it opens a position, "C" when it closes one.
    virtual const char* getStage() = 0;
    /// The order type, such as "OM" or "SE".
    virtual const char* getType() = 0;
    /// The server's state of the order; begins with "W" while it waits.
    virtual const char* getStatus() = 0;
    /// When that state was reached.
    virtual double getStatusTime() = 0;
    /// The amount still to be executed.
    virtual int getAmount() = 0;
    /// How long a requote stays valid.
    virtual double getLifetime() = 0;
    /// How far from the rate it may be executed.
    virtual double getAtMarket() = 0;
    /// The trailing step; a waiting entry order shows that of its stop order.
    virtual int getTrailStep() = 0;
    /// The rate of the last trailing move; likewise.
    virtual double getTrailRate() = 0;
    /// How long it stays in force.
    virtual const char* getTimeInForce() = 0;
    /// That account's kind.
    virtual const char* getAccountKind() = 0;
    /// The CustomID that was sent with it.
    virtual const char* getRequestTXT() = 0;
    /// The contingency group that it belongs to.
    virtual const char* getContingentOrderID() = 0;
    /// That group's type: 0 none, 1 OCO, 2 OTO.
    virtual int getContingencyType() = 0;
    /// The order that it waits for.
    virtual const char* getPrimaryID() = 0;
    /// The amount first asked for.
    virtual int getOriginAmount() = 0;
    /// The amount executed.
    virtual int getFilledAmount() = 0;
    /// False while it waits for another order to be executed.
    virtual bool getWorkingIndicator() = 0;
    /// What a pegged order is pegged to.
    virtual const char* getPegType() = 0;
    /// The distance of a pegged order, in points.
    virtual double getPegOffset() = 0;
    /// When it expires.
    virtual double getExpireDate() = 0;
    /// The settlement date.
    virtual const char* getValueDate() = 0;
    /// The parties text that was sent with it.
    virtual const char* getParties() = 0;
};

/// The same in a live table, with the columns that the library computes.
class IQmkOrderTableRow : public IQmkOrderRow {
public:
    /// For a waiting entry order, the rate of its stop order; 0 without one.
    virtual double getStop() = 0;
    /// The same for its limit order.
    virtual double getLimit() = 0;
};
