#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "stores/InstrumentsTable.h"
#include "tables/GenericTables.h"
#include "tables/RunningSum.h"

namespace quillmark {

/// The totals over one offer's open trades, and the summary row that shows them once the instrument is known.
/// Guarded by the table lock.
class OfferSummary {
public:
    OfferSummary(std::string offerID, SummaryTable& table, InstrumentsTable& instruments)
        : offerID_(std::move(offerID)), table_(table), instruments_(instruments) {}
    ~OfferSummary();

    /// With `notify`, a row that exists already announces a change. A new row announces itself anyway.
    void addTradeToSummary(const TradeData& trade, bool notify);
    void replaceTrade(const TradeData& old, const TradeData& trade);
    void removeTradeFromSummary(const TradeData& trade);

    /// A trade of that side has just been priced. The row shows it with that trade's change.
    void noteClose(bool isBuy, double close) { side(isBuy).close = close; }

    /// A trade was computed again at a new price.
    void onTradeRecalculated(const TradeData& trade, double oldGrossPL);

    /// Makes the row if there are trades and it is still missing.
    void ensureRow();

private:
    struct Side {
        int trades = 0;
        std::int64_t amount = 0;
        std::int64_t thousands = 0;  // Each trade's amount is rounded toward zero on its own.
        double close = 0;
        RunningSum openRates;
        RunningSum grossPL;
    };

    Side& side(bool isBuy) { return isBuy ? buys_ : sells_; }
    bool hasTrades() const { return buys_.trades + sells_.trades > 0; }

    void count(const TradeData& trade, int direction);
    void recalculateSummarySide(bool isBuy);
    void storeNetAmount();
    void storeClose(bool isBuy);
    void storeSidePL(bool isBuy);
    void storeTotalPL(double commission, double rolloverInterest);
    void movePL(double oldValue, double newValue, bool isBuy, bool notify);
    void onSummaryPLChanged(double oldValue, double newValue, bool isBuy, double commission,
                            double rolloverInterest, SummariesRow* row);

    const std::string offerID_;
    SummaryTable& table_;
    InstrumentsTable& instruments_;
    Side buys_;
    Side sells_;
    RunningSum commission_;
    RunningSum rolloverInterest_;
    QmkRef<SummariesRow> row_;
};

}  // namespace quillmark
