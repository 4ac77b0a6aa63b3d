/*
 * Sums one offer's open trades per side and shows the totals in a summary row. The sums are kept
 * from the first trade on, whereas the row exists only while there are trades and once the
 * instrument is known; ensureRow then fills it from the sums. Adding, replacing or removing a
 * trade updates the counts, then the row's columns, and last the profit through movePL, which
 * either applies it silently or sends it through the row's recalcEvent to onSummaryPLChanged.
 */
#include "tables/OfferSummary.h"

#include "common/Numbers.h"
#include "tables/Figures.h"

namespace quillmark {
namespace {

template <auto BuyField, auto SellField>
void storeForSide(SummariesRow& row, bool isBuy, double figure) {
    isBuy ? storeFigure<BuyField>(row, figure) : storeFigure<SellField>(row, figure);
}

}  // namespace

// The event's handler is bound to this object, while the table shares the row and may keep it
// longer.
OfferSummary::~OfferSummary() {
    if (row_) row_->recalcEvent.reset();
}

void OfferSummary::addTradeToSummary(const TradeData& trade, bool notify) {
    count(trade, +1);
    recalculateSummarySide(trade.isBuy());
    storeNetAmount();
    movePL(0, trade.grossPL, trade.isBuy(), notify);
    ensureRow();
}

void OfferSummary::replaceTrade(const TradeData& old, const TradeData& trade) {
    // The new trade is counted first so that replacing a side's only trade takes the count from 1
    // to 2 and back. The other order would pass 0, where count resets the closing price.
    count(trade, +1);
    count(old, -1);
    const bool sameSide = old.isBuy() == trade.isBuy();
    if (!sameSide) {
        // The old profit leaves its side without an announcement; movePL below then brings in the
        // new one from 0, so listeners hear one change.
        side(old.isBuy()).grossPL.replace(old.grossPL, 0);
        recalculateSummarySide(old.isBuy());
        if (row_) storeSidePL(old.isBuy());
    }
    recalculateSummarySide(trade.isBuy());
    storeNetAmount();
    movePL(sameSide ? double{old.grossPL} : 0, trade.grossPL, trade.isBuy(), true);
    ensureRow();
}

void OfferSummary::removeTradeFromSummary(const TradeData& trade) {
    count(trade, -1);
    recalculateSummarySide(trade.isBuy());
    storeNetAmount();
    // The last trade's profit is announced while the row is still in the table; only then is the
    // row taken out.
    movePL(trade.grossPL, 0, trade.isBuy(), true);
    if (!row_ || hasTrades()) return;
    row_->recalcEvent.reset();
    row_.reset();
    table_.rows().erase(offerID_);
}

void OfferSummary::onTradeRecalculated(const TradeData& trade, double oldGrossPL) {
    const bool isBuy = trade.isBuy();
    if (row_) storeClose(isBuy);
    movePL(oldGrossPL, trade.grossPL, isBuy, true);
}

void OfferSummary::ensureRow() {
    if (row_ || !hasTrades()) return;
    const InstrumentRecordPtr instrument = instruments_.findRecord(offerID_);
    if (!instrument) return;

    row_ = qmkMake<SummariesRow>(SummaryData{.offerID = offerID_, .instrument = instrument->symbol}, false);
    row_->store<&SummaryData::defaultSortOrder>(parseInt(offerID_));
    // Both sides come first because the net amount and the total profit are computed from the
    // row's own columns. The row is inserted last, when it is complete.
    for (const bool isBuy : {true, false}) {
        recalculateSummarySide(isBuy);
        storeSidePL(isBuy);
    }
    storeNetAmount();
    storeTotalPL(commission_.value(), rolloverInterest_.value());
    row_->recalcEvent.emplace(table_.lock())
        .connectFunction<&OfferSummary::onSummaryPLChanged>(table_.rows().tracker, this);
    table_.insertRow(row_);
}

// Everything but the profit, which moves through movePL.
void OfferSummary::count(const TradeData& trade, int direction) {
    const auto include = [direction](RunningSum& sum, double term) {
        direction > 0 ? sum.replace(0, term) : sum.replace(term, 0);
    };
    Side& totals = side(trade.isBuy());
    totals.trades += direction;
    totals.amount += std::int64_t{trade.amount} * direction;
    // Two trades of 1500 add 1 each, so the side shows 2 thousands, not 3.
    totals.thousands += std::int64_t{trade.amount / 1000} * direction;
    include(totals.openRates, trade.openRate);
    include(commission_, trade.commission);
    include(rolloverInterest_, trade.rolloverInterest);
    if (totals.trades == 0) totals.close = 0;
}

void OfferSummary::recalculateSummarySide(bool isBuy) {
    if (!row_) return;
    const Side& totals = side(isBuy);
    const bool inThousands = instruments_.findRecord(offerID_)->isCurrencyPair();
    storeForSide<&SummaryData::buyAvgOpen, &SummaryData::sellAvgOpen>(
        *row_, isBuy, totals.trades == 0 ? 0 : totals.openRates.value() / totals.trades);
    storeForSide<&SummaryData::buyAmountK, &SummaryData::sellAmountK>(
        *row_, isBuy, static_cast<double>(inThousands ? totals.thousands : totals.amount));
    storeClose(isBuy);
}

void OfferSummary::storeNetAmount() {
    if (row_) row_->store<&SummaryData::amountK>(row_->getBuyAmountK() - row_->getSellAmountK());
}

// A buy is closed by selling, so its price is shown as SellClose.
void OfferSummary::storeClose(bool isBuy) {
    storeForSide<&SummaryData::sellClose, &SummaryData::buyClose>(*row_, isBuy, side(isBuy).close);
}

void OfferSummary::storeSidePL(bool isBuy) {
    storeForSide<&SummaryData::buyNetPL, &SummaryData::sellNetPL>(*row_, isBuy, side(isBuy).grossPL.value());
}

void OfferSummary::storeTotalPL(double commission, double rolloverInterest) {
    // With 50 on the buys, -20 on the sells, commission 3 and rollover interest 1, gross is 30 and
    // net is 28.
    const double grossPL = row_->getBuyNetPL() + row_->getSellNetPL();
    storeFigure<&SummaryData::netPL>(*row_, grossPL - commission + rolloverInterest);
    storeFigure<&SummaryData::grossPL>(*row_, grossPL);
}

void OfferSummary::movePL(double oldValue, double newValue, bool isBuy, bool notify) {
    if (row_ && notify) {
        // The handler moves the sum, so returning here keeps the change from being counted twice.
        row_->recalcEvent->emit(oldValue, newValue, isBuy, commission_.value(), rolloverInterest_.value(),
                                row_.get());
        return;
    }
    side(isBuy).grossPL.replace(oldValue, newValue);
    if (!row_) return;
    storeSidePL(isBuy);
    storeTotalPL(commission_.value(), rolloverInterest_.value());
}

void OfferSummary::onSummaryPLChanged(double oldValue, double newValue, bool isBuy, double commission,
                                      double rolloverInterest, SummariesRow* row) {
    side(isBuy).grossPL.replace(oldValue, newValue);
    storeSidePL(isBuy);
    storeTotalPL(commission, rolloverInterest);
    table_.events().changed.emit(offerID_.c_str(), row);
}

}  // namespace quillmark
