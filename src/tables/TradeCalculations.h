#pragma once

#include <unordered_map>

#include "tables/AccountCalculations.h"
#include "tables/GenericTables.h"
#include "tables/OfferBook.h"
#include "tables/OrderLinks.h"

namespace quillmark {

/// Keeps the profit and loss of every open trade, and passes each change on to its account and its summary.
/// Guarded by the table lock.
class TradeCalculations {
public:
    TradeCalculations(TradesTable& table, OfferBooks& books, AccountCalculations& accounts,
                      const OrderLinks& orderLinks);

private:
    /// One stored row's ties to its price event, its account and its summary.
    class OpenTrade {
    public:
        OpenTrade(TradeCalculations& owner, TradeRow& row);
        ~OpenTrade() { row_.recalcEvent.reset(); }

        void recalculateTradePL(bool notify, bool removing, TradeRow* row);

        AccountTotals& account;
        OfferBook& book;

    private:
        TableListenerEvents& events_;
        TradeRow& row_;
        const PriceLink price_;
    };

    void onTradeArriving(TradeRow* row, const TradeRow* stored);
    void onTradeAdded(const char* key, TradeRow* row);
    void onTradeUpdated(const char* key, TradeRow* row, TradeRow* old);
    void onTradeRemoved(const char* key, TradeRow* row);

    OpenTrade& open(TradeRow& row) { return trades_.try_emplace(&row, *this, row).first->second; }

    TradesTable& table_;
    OfferBooks& books_;
    AccountCalculations& accounts_;
    const OrderLinks& orderLinks_;
    ConnectionTracker tracker_;
    std::unordered_map<const TradeRow*, OpenTrade> trades_;
};

}  // namespace quillmark
