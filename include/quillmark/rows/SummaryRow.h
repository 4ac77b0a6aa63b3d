#pragma once

#include "quillmark/Row.h"

/// The totals over the open trades of one instrument. A side without trades shows zeros.
/// Amounts are in thousands for a currency pair, each trade rounded down, and in units otherwise.
class IQmkSummaryRow : public IQmkRow {
public:
    /// The key.
    virtual const char* getOfferID() = 0;
    /// The offer ID as a number.
    virtual int getDefaultSortOrder() = 0;
    /// The instrument's name.
    virtual const char* getInstrument() = 0;
    /// The sum of GrossPL over the sell trades.
    virtual double getSellNetPL() = 0;
    /// Their amount.
    virtual double getSellAmountK() = 0;
    /// The plain, unweighted mean of their open rates.
    virtual double getSellAvgOpen() = 0;
    /// The price at which buying would close the sell trades.
    virtual double getBuyClose() = 0;
    /// The price at which selling would close the buy trades.
    virtual double getSellClose() = 0;
    /// The plain, unweighted mean of the buy trades' open rates.
    virtual double getBuyAvgOpen() = 0;
    /// Their amount.
    virtual double getBuyAmountK() = 0;
    /// The sum of their GrossPL.
    virtual double getBuyNetPL() = 0;
    /// BuyAmountK - SellAmountK.
    virtual double getAmountK() = 0;
    /// BuyNetPL + SellNetPL.
    virtual double getGrossPL() = 0;
    /// GrossPL less all the trades' commission, plus their interest.
    virtual double getNetPL() = 0;
};

/// The same in a live table.
class IQmkSummaryTableRow : public IQmkSummaryRow {};
