/*
 * Works out the closing price, points and gross profit of open trades, and carries each change
 * into the account totals and the offer's summary. A stored row has an `OpenTrade`, found by the
 * row's address, which answers the row's `recalcEvent`. An arriving row gets its figures first;
 * the added, updated and removed handlers then adjust the sums and tell the table's listeners
 * last, so these see totals that already match.
 */
#include "tables/TradeCalculations.h"

#include "tables/Figures.h"

namespace quillmark {
namespace {

// Each figure rests on the one before it. Where that chain breaks, the rest keep their last values.
void storeProfit(TradeRow& row, const OfferData& offer, OfferSummary& summary) {
    const TradeData& trade = row.data();
    const bool isBuy = trade.isBuy();
    // A buy closes at the bid and a sell at the ask. For a buy opened at 1.1000 with the bid at
    // 1.1020 and a point size of 0.0001, the result is 20 points.
    const double close = isBuy ? offer.bid : offer.ask;
    if (!isPrice(close)) return;
    row.store<&TradeData::close>(close);
    summary.noteClose(isBuy, close);

    // Guards the division below. The closing price has been stored by now, while the points and
    // the profit stay as they were.
    if (offer.pointSize == 0) return;
    const double points = (isBuy ? close - trade.openRate : trade.openRate - close) / offer.pointSize;
    storeFigure<&TradeData::pl>(row, points);

    if (offer.unitsPerPipCost == 0) return;
    storeFigure<&TradeData::grossPL>(row, trade.amount * points / offer.unitsPerPipCost);
}

}  // namespace

TradeCalculations::OpenTrade::OpenTrade(TradeCalculations& owner, TradeRow& row)
    : account(owner.accounts_.totalsOf(row.data().accountID)),
      book(owner.books_[row.data().offerID]),
      events_(owner.table_.events()),
      row_(row),
      price_(book, &row) {
    // The event keeps `this`, so an `OpenTrade` must stay at one address, which the nodes of an
    // `unordered_map` ensure. Its destructor resets the event, so no later call can reach a
    // destroyed object.
    row.recalcEvent.emplace(owner.table_.lock())
        .connectFunction<&OpenTrade::recalculateTradePL>(owner.tracker_, this);
}

void TradeCalculations::OpenTrade::recalculateTradePL(bool notify, bool removing, TradeRow* row) {
    const TradeData& trade = row->data();
    // Copied by value, because `storeProfit` overwrites the field that `trade` refers to.
    const double old = trade.grossPL;
    if (removing) {
        account.movePL(old, 0, true);
        book.summary.removeTradeFromSummary(trade);
    } else if (book.offer) {
        storeProfit(*row, *book.offer, book.summary);
        account.movePL(old, trade.grossPL, true);
        book.summary.onTradeRecalculated(trade, old);
        if (notify) events_.changed.emit(trade.tradeID.c_str(), row);
    }
}

TradeCalculations::TradeCalculations(TradesTable& table, OfferBooks& books, AccountCalculations& accounts,
                                     const OrderLinks& orderLinks)
    : table_(table), books_(books), accounts_(accounts), orderLinks_(orderLinks), tracker_(table.lock()) {
    using Self = TradeCalculations;
    connectRowHandlers<&Self::onTradeArriving, &Self::onTradeAdded, &Self::onTradeUpdated,
                       &Self::onTradeRemoved>(table, tracker_, this);
}

void TradeCalculations::onTradeArriving(TradeRow* row, const TradeRow* stored) {
    if (stored) {
        // The replacement starts from the stored row's figures, so it still has values if there is
        // no offer or the price is unusable.
        row->copyColumns(TradeRow::kComputedColumns, *stored);
    } else {
        orderLinks_.applyOrdersToTrade(*row);
    }
    OfferBook& book = books_[row->data().offerID];
    if (book.offer) storeProfit(*row, *book.offer, book.summary);
}

void TradeCalculations::onTradeAdded(const char* key, TradeRow* row) {
    const OpenTrade& trade = open(*row);
    // False while the offer is unknown, which tells both sums that the profit has not been worked
    // out.
    const bool computed = trade.book.offer != nullptr;
    trade.account.movePL(0, row->getGrossPL(), computed);
    trade.book.summary.addTradeToSummary(row->data(), computed);
    table_.events().onRowAdded(key, row);
}

void TradeCalculations::onTradeUpdated(const char* key, TradeRow* row, TradeRow* old) {
    // Taken before the erase. `OpenTrade` only refers to these two objects, so they outlast it.
    AccountTotals& oldAccount = trades_.at(old).account;
    OfferSummary& oldSummary = trades_.at(old).book.summary;
    trades_.erase(old);
    const OpenTrade& trade = open(*row);

    // Compares addresses, to see whether the trade changed accounts. With profits of 30 before and
    // 50 now, the same account gets one move from 30 to 50; otherwise the old account goes from 30
    // to 0 and the new one from 0 to 50.
    if (&trade.account == &oldAccount) {
        trade.account.movePL(old->getGrossPL(), row->getGrossPL(), true);
    } else {
        oldAccount.movePL(old->getGrossPL(), 0, true);
        trade.account.movePL(0, row->getGrossPL(), true);
    }
    // Decided apart from the account, since either can change without the other.
    if (&trade.book.summary == &oldSummary) {
        oldSummary.replaceTrade(old->data(), row->data());
    } else {
        oldSummary.removeTradeFromSummary(old->data());
        trade.book.summary.addTradeToSummary(row->data(), true);
    }
    table_.events().onRowUpdated(key, row, old);
}

void TradeCalculations::onTradeRemoved(const char* key, TradeRow* row) {
    // Takes the trade out of both sums, and has to run before the erase destroys the entry. `at`
    // throws if the row was never opened.
    trades_.at(row).recalculateTradePL(false, true, row);
    trades_.erase(row);
    table_.events().onRowRemoved(key, row);
}

}  // namespace quillmark
