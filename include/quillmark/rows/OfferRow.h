#pragma once

#include "quillmark/Row.h"

/// The current price of one instrument, with what describes the instrument.
class IQmkOfferRow : public IQmkRow {
public:
    /// The key; orders and trades name their instrument by it.
    virtual const char* getOfferID() = 0;
    /// The instrument's name, such as "EUR/USD".
    virtual const char* getInstrument() = 0;
    /// The server's ID of this price.
    virtual const char* getQuoteID() = 0;
    /// The price at which you can sell; 0 when there is none.
    virtual double getBid() = 0;
    /// The price at which you can buy; 0 when there is none.
    virtual double getAsk() = 0;
    /// The lowest price of the trading day.
    virtual double getLow() = 0;
    /// The highest price of the trading day.
    virtual double getHigh() = 0;
    /// The tick volume.
    virtual int getVolume() = 0;
    /// When the price was made.
    virtual double getTime() = 0;
    /// "T" when the bid is tradable, "I" when it is only indicative.
    virtual const char* getBidTradable() = 0;
    /// The same for the ask.
    virtual const char* getAskTradable() = 0;
    /// The overnight interest of a short position.
    virtual double getSellInterest() = 0;
    /// The overnight interest of a long position.
    virtual double getBuyInterest() = 0;
    /// The currency of the contract.
    virtual const char* getContractCurrency() = 0;
    /// The number of decimals of a price.
    virtual int getDigits() = 0;
    /// The size of one point.
    virtual double getPointSize() = 0;
    /// Whether prices of this instrument are subscribed to.
    virtual const char* getSubscriptionStatus() = 0;
    /// 1 for a currency pair.
    virtual int getInstrumentType() = 0;
    /// How many units of the underlying one unit of amount stands for.
    virtual int getContractMultiplier() = 0;
    /// Begins with "C" while the market is closed.
    virtual const char* getTradingStatus() = 0;
    /// The settlement date.
    virtual const char* getValueDate() = 0;

    /// Whether the row carries that column. An update of the instrument carries no prices, and leaves
    /// out the columns that did not change.
    /// @{
    virtual bool isOfferIDValid() = 0;
    virtual bool isInstrumentValid() = 0;
    virtual bool isQuoteIDValid() = 0;
    virtual bool isBidValid() = 0;
    virtual bool isAskValid() = 0;
    virtual bool isLowValid() = 0;
    virtual bool isHighValid() = 0;
    virtual bool isVolumeValid() = 0;
    virtual bool isTimeValid() = 0;
    virtual bool isBidTradableValid() = 0;
    virtual bool isAskTradableValid() = 0;
    virtual bool isSellInterestValid() = 0;
    virtual bool isBuyInterestValid() = 0;
    virtual bool isContractCurrencyValid() = 0;
    virtual bool isDigitsValid() = 0;
    virtual bool isPointSizeValid() = 0;
    virtual bool isSubscriptionStatusValid() = 0;
    virtual bool isInstrumentTypeValid() = 0;
    virtual bool isContractMultiplierValid() = 0;
    virtual bool isTradingStatusValid() = 0;
    virtual bool isValueDateValid() = 0;
    /// @}
};

/// The same in a live table, with the columns that the library computes.
/// A figure that cannot be computed, for want of a price, keeps its last value.
class IQmkOfferTableRow : public IQmkOfferRow {
public:
    /// The value of one point of one trading unit, in the account currency.
    virtual double getPipCost() = 0;
    /// Always true.
    virtual bool isPipCostValid() = 0;
};
