#pragma once

#include <unordered_map>

#include "tables/GenericTables.h"
#include "tables/OfferBook.h"
#include "tables/OrderLinks.h"

namespace quillmark {

/// Keeps the links of every stored order, and watches the prices for entry orders whose rate is reached.
/// Guarded by the table lock.
class OrderCalculations {
public:
    OrderCalculations(OrdersTable& table, OfferBooks& books, OrderLinks& links);

private:
    /// One stored row's tie to its price event.
    class WatchedOrder {
    public:
        WatchedOrder(OrderCalculations& owner, OrderRow& row);
        ~WatchedOrder() { row_.recalcEvent.reset(); }

        void recalculateOrderRates(bool notify, OrderRow* row);

    private:
        const OrderLinks& links_;
        OfferBook& book_;
        OrderRow& row_;
        const PriceLink price_;
    };

    void onOrderArriving(OrderRow* row, const OrderRow* stored);
    void onOrderAdded(const char* key, OrderRow* row);
    void onOrderUpdated(const char* key, OrderRow* row, OrderRow* old);
    void onOrderRemoved(const char* key, OrderRow* row);

    WatchedOrder& watch(OrderRow& row) { return orders_.try_emplace(&row, *this, row).first->second; }

    OrdersTable& table_;
    OfferBooks& books_;
    OrderLinks& links_;
    ConnectionTracker tracker_;
    std::unordered_map<const OrderRow*, WatchedOrder> orders_;
};

}  // namespace quillmark
