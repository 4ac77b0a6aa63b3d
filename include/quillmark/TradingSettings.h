#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/rows/AccountRow.h"

/// The numbers that an order form needs. Safe from any thread.
///
/// `instrument` is a name such as "EUR/USD"; an unknown or null one gives 0. The quantities of a currency
/// pair and every margin depend on the account, and are 0 when `account` is null.
class IQmkTradingSettingsProvider : public IAddRef {
public:
    /// The instrument's distance settings, by the server's column number, truncated to whole numbers.
    /// @{
    virtual int getInstrumentColumn27(const char* instrument) = 0;
    virtual int getInstrumentColumn28(const char* instrument) = 0;
    virtual int getInstrumentColumn29(const char* instrument) = 0;
    virtual int getInstrumentColumn30(const char* instrument) = 0;
    virtual int getInstrumentColumn29B(const char* instrument) = 0;
    virtual int getInstrumentColumn30B(const char* instrument) = 0;
    /// @}

    /// The smallest amount of an order: a multiple of the base unit size.
    virtual int getMinQuantity(const char* instrument, IQmkAccountRow* account) = 0;
    /// The largest amount of an order.
    virtual int getMaxQuantity(const char* instrument, IQmkAccountRow* account) = 0;
    /// The size of one trading unit.
    virtual int getBaseUnitSize(const char* instrument, IQmkAccountRow* account) = 0;
    /// 0 while the market is open; 1 when it is closed or the instrument is unknown.
    virtual int getMarketStatus(const char* instrument) = 0;

    /// The smallest trailing step; 30 unless the server sets it.
    /// @{
    virtual int getTrailingStepMin() = 0;
    virtual int getTrailingStepMinB() = 0;
    virtual int getTrailingStepMinC() = 0;
    virtual int getTrailingStepMinD() = 0;
    /// @}

    /// The largest trailing step; 500 unless the server sets it.
    /// @{
    virtual int getTrailingStepMax() = 0;
    virtual int getTrailingStepMaxB() = 0;
    virtual int getTrailingStepMaxC() = 0;
    virtual int getTrailingStepMaxD() = 0;
    /// @}

    /// The margin that one trading unit needs.
    virtual double getMargin(const char* instrument, IQmkAccountRow* account) = 0;

    /// True, with the three levels of that margin, when the server uses three. Otherwise false, with the one
    /// margin in all three outputs, or 0 when it is unknown. An output may be null.
    virtual bool getMargins(const char* instrument, IQmkAccountRow* account, double* first, double* second,
                            double* third) = 0;
};
