/*
 * Watches the price for every stored order and can pass a waiting entry order's rate to its trade
 * once the market reaches it. An order is linked through OrderLinks before it is watched, and
 * listeners of the table hear of it last. The watch hangs on the row's address, so an update,
 * which brings a new row, drops the old watch and makes another.
 */
#include "tables/OrderCalculations.h"

#include "tables/Figures.h"

namespace quillmark {
namespace {

bool isRateReached(const OrderData& entry, const OfferData& offer) {
    const double market = entry.isBuy() ? offer.ask : offer.bid;
    if (!isPrice(market)) return false;
    // A buy limit at 1.10 is reached when the ask falls to 1.10 or below, a buy stop when it rises
    // to 1.10 or above. For sells the two swap, measured at the bid.
    const bool waitsForAFall = entry.isBuy() ? entry.isLimit() : entry.isStop();
    return waitsForAFall ? market <= entry.rate : market >= entry.rate;
}

}  // namespace

OrderCalculations::WatchedOrder::WatchedOrder(OrderCalculations& owner, OrderRow& row)
    : links_(owner.links_), book_(owner.books_[row.data().offerID]), row_(row), price_(book_, &row) {
    row.recalcEvent.emplace(owner.table_.lock())
        .connectFunction<&WatchedOrder::recalculateOrderRates>(owner.tracker_, this);
}

// Only the server moves an order's own rate, trailing or not, so there is never a change to announce.
void OrderCalculations::WatchedOrder::recalculateOrderRates(bool /*notify*/, OrderRow* row) {
    const OrderData& order = row->data();
    if (order.isWaitingEntry() && order.contingencyType == 0 && book_.offer &&
        isRateReached(order, *book_.offer)) {
        links_.passRateToTrade(order);
    }
}

OrderCalculations::OrderCalculations(OrdersTable& table, OfferBooks& books, OrderLinks& links)
    : table_(table), books_(books), links_(links), tracker_(table.lock()) {
    using Self = OrderCalculations;
    connectRowHandlers<&Self::onOrderArriving, &Self::onOrderAdded, &Self::onOrderUpdated,
                       &Self::onOrderRemoved>(table, tracker_, this);
}

void OrderCalculations::onOrderArriving(OrderRow* row, const OrderRow* /*stored*/) {
    links_.applyOrdersToEntry(*row);
}

void OrderCalculations::onOrderAdded(const char* key, OrderRow* row) {
    links_.linkOrderStopLimit(*row);
    watch(*row).recalculateOrderRates(false, row);
    table_.events().onRowAdded(key, row);
}

void OrderCalculations::onOrderUpdated(const char* key, OrderRow* row, OrderRow* old) {
    // The old watch must go while its row is still alive, since its destructor resets that row's
    // event.
    orders_.erase(old);
    links_.replace(*old, *row);
    watch(*row);
    table_.events().onRowUpdated(key, row, old);
}

void OrderCalculations::onOrderRemoved(const char* key, OrderRow* row) {
    orders_.erase(row);
    links_.remove(*row);
    table_.events().onRowRemoved(key, row);
}

}  // namespace quillmark
