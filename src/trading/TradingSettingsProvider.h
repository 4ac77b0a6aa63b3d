/*
 * Serves instrument sizes, trailing step limits and margins to the application through a counted
 * interface. Instrument and margin figures are looked up in shared tables on each call, while the
 * step limits and margin modes are copied into plain members by loadSettings. Those members have
 * no lock or atomic, so loading must be complete before another thread can call a getter.
 */
#pragma once

#include <optional>

#include "quillmark/TradingSettings.h"
#include "stores/SystemProperties.h"
#include "tables/TablesManager.h"

namespace quillmark {

/// Answers from the instruments and margins as they are now, and from the settings as they were at login.
class TradingSettingsProvider final : public TThreadSafeAddRefImpl<IQmkTradingSettingsProvider> {
public:
    TradingSettingsProvider(TablesManager& tables, SystemProperties& properties, int tradingSystemType);

    /// Only before the application can reach the provider.
    void loadSettings();

    // Each getter names a field of the record and leaves the rest to column, which returns 0 for
    // an unknown instrument and clamps the value to the range of int. A field served this way must
    // be a double.
    int getInstrumentColumn27(const char* name) override { return column(name, &InstrumentRecord::column27); }
    int getInstrumentColumn28(const char* name) override { return column(name, &InstrumentRecord::column28); }
    int getInstrumentColumn29(const char* name) override { return column(name, &InstrumentRecord::column29); }
    int getInstrumentColumn30(const char* name) override { return column(name, &InstrumentRecord::column30); }
    int getInstrumentColumn29B(const char* name) override { return getInstrumentColumn29(name); }
    int getInstrumentColumn30B(const char* name) override { return getInstrumentColumn30(name); }

    // The account may be null in these three calls: a currency pair then gives 0, and other
    // instruments do not use the account at all.
    int getMinQuantity(const char* instrument, IQmkAccountRow* account) override;
    int getMaxQuantity(const char* instrument, IQmkAccountRow* account) override;
    int getBaseUnitSize(const char* instrument, IQmkAccountRow* account) override;
    // Returns 0 for an open market and 1 for a closed one, so the result must not be read as "is
    // open".
    int getMarketStatus(const char* instrument) override;

    int getTrailingStepMin() override { return trailingStepMin_; }
    int getTrailingStepMinB() override { return trailingStepMin_; }
    int getTrailingStepMinC() override { return trailingStepMin_; }
    int getTrailingStepMinD() override { return trailingStepMin_; }
    int getTrailingStepMax() override { return trailingStepMax_; }
    int getTrailingStepMaxB() override { return trailingStepMax_; }
    int getTrailingStepMaxC() override { return trailingStepMax_; }
    int getTrailingStepMaxD() override { return trailingStepMax_; }

    double getMargin(const char* instrument, IQmkAccountRow* account) override;
    // Null outputs are skipped. The others are written even when the result is false.
    bool getMargins(const char* instrument, IQmkAccountRow* account, double* first, double* second,
                    double* third) override;

private:
    // getMargin tests only for NONE, so the four other values have the same effect there.
    enum class MarginDisplay { NONE = 0, EMR = 1, MMR = 2, LMR = 3, ALL = 4 };

    /// What one trading unit needs at each rate of its margin record.
    struct UnitMargins {
        // The zeros are what callers receive when no margin is found.
        double first = 0;
        double second = 0;
        double third = 0;
    };

    static constexpr int kDefaultTrailingStepMin = 30;
    static constexpr int kDefaultTrailingStepMax = 500;

    static MarginDisplay parseMarginDisplay(std::string_view text);

    InstrumentRecordPtr findRecord(const char* instrument) const;
    int column(const char* instrument, double InstrumentRecord::*field) const;
    // Gives 0 for a currency pair without an account, which getMinQuantity takes as a sign to
    // stop.
    int baseUnitSize(const InstrumentRecord& record, IQmkAccountRow* account) const;
    // Returns nothing, not zeros, when the record, account or rates are missing, so that
    // getMargins can tell the cases apart.
    std::optional<UnitMargins> findMargins(const char* instrument, IQmkAccountRow* account) const;

    // Shared ownership lets the provider outlive the desk that created it.
    const QmkRef<InstrumentsTable> instruments_;
    const QmkRef<AccountsPropertiesTable> margins_;
    const QmkRef<SystemProperties> properties_;
    const int systemType_;

    // Written by loadSettings alone.
    int trailingStepMin_ = kDefaultTrailingStepMin;
    int trailingStepMax_ = kDefaultTrailingStepMax;
    MarginDisplay marginDisplay_ = MarginDisplay::NONE;
    // Either this flag or a display other than NONE moves getMargin from the first figure to the
    // second.
    bool threeLevelMargin_ = false;
};

}  // namespace quillmark
