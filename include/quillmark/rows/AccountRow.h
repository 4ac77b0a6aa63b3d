#pragma once

#include "quillmark/Row.h"

/// One trading account. Money is in the account currency.
class IQmkAccountRow : public IQmkRow {
public:
    /// The key.
    virtual const char* getAccountID() = 0;
    /// The name to show.
    virtual const char* getAccountName() = 0;
    /// The server's code for the kind of account.
    virtual const char* getAccountKind() = 0;
    /// The funds without the profit and loss of open trades.
    virtual double getBalance() = 0;
    /// The day's deposits and withdrawals.
    virtual double getNonTradeEquity() = 0;
    /// The equity at the start of the trading day.
    virtual double getM2MEquity() = 0;
    /// The margin that open trades take up.
    virtual double getUsedMargin() = 0;
    /// The same under three-level margins.
    virtual double getUsedMargin3() = 0;
    /// The server's margin-call state.
    virtual const char* getMarginCallFlag() = 0;
    /// When the last margin call came.
    virtual double getLastMarginCallDate() = 0;
    /// How opposite positions are kept.
    virtual const char* getMaintenanceType() = 0;
    /// The largest amount of one order; 0 for no limit.
    virtual int getAmountLimit() = 0;
    /// The size of one trading unit of a currency pair.
    virtual int getBaseUnitSize() = 0;
    /// The server's maintenance flag.
    virtual bool getMaintenanceFlag() = 0;
    /// The account that manages this one.
    virtual const char* getManagerAccountID() = 0;
    /// The profile that selects the margin requirements.
    virtual const char* getLevarageProfileID() = 0;
};

/// The same in a live table, with the columns that the library computes.
class IQmkAccountTableRow : public IQmkAccountRow {
public:
    /// Balance + GrossPL.
    virtual double getEquity() = 0;
    /// Equity - M2MEquity - NonTradeEquity.
    virtual double getDayPL() = 0;
    /// Equity - UsedMargin.
    virtual double getUsableMargin() = 0;
    /// The sum of GrossPL over the account's open trades.
    virtual double getGrossPL() = 0;
};
