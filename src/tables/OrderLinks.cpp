/*
 * Files orders in groups by role and ID, and copies the rate of a group's newest order to the
 * trade or the entry orders it concerns. The key of members_ ends in a rising sequence number, so
 * a group is one unbroken stretch of the map with its newest order at the end. Changes to the
 * orders table update this index first and relink the targets afterwards, since relinking reads
 * the rates from it.
 */
#include "tables/OrderLinks.h"

namespace quillmark {

/// Whose Stop or Limit the order has a say in; empty unless it is a stop or a limit order.
std::optional<OrderLinks::Group> OrderLinks::targetOf(const OrderData& order) {
    if (!order.isStop() && !order.isLimit()) return std::nullopt;
    if (order.workingIndicator)
        return Group{order.isStop() ? Role::TradeStop : Role::TradeLimit, order.tradeID};
    // Orders sent without a RequestID have nothing in common.
    if (order.requestID.empty()) return std::nullopt;
    // The Group refers to the order's own string, so it must not outlive that order's data.
    return Group{order.isStop() ? Role::EntryStop : Role::EntryLimit, order.requestID};
}

template <class Visit>
void OrderLinks::forEachGroupOf(const OrderData& order, Visit visit) {
    const auto target = targetOf(order);
    if (target && (order.isWaiting() || !order.workingIndicator)) visit(*target);
    if (order.isWaitingEntry() && !order.requestID.empty()) visit(Group{Role::Entry, order.requestID});
}

void OrderLinks::applyOrdersToTrade(TradeRow& trade) const {
    trade.setStop(rateOf({Role::TradeStop, trade.key()}));
    trade.setLimit(rateOf({Role::TradeLimit, trade.key()}));
}

void OrderLinks::applyOrdersToEntry(OrderRow& entry) const {
    OrderData& order = entry.data();
    if (!order.isWaitingEntry()) return;
    // linkEntry overwrites both columns. An entry with a trail step of 5 shows 10 under a stop
    // order with 10, and 5 again once that order is gone.
    order.ownTrailStep = order.trailStep;
    order.ownTrailRate = order.trailRate;
    linkEntry(entry, Role::EntryStop);
    linkEntry(entry, Role::EntryLimit);
}

void OrderLinks::linkOrderStopLimit(OrderRow& order) {
    index(order);
    // A new working order gives its trade its rate even if it is past waiting.
    if (order.data().workingIndicator) {
        passRateToTrade(order.data());
    } else {
        relink(targetOf(order.data()));
    }
}

void OrderLinks::replace(const OrderRow& old, OrderRow& order) {
    // Indexing again gives the order a new sequence number, so an updated order overtakes the
    // others of its group and its rate counts.
    unindex(old);
    index(order);
    // Each target once: a second store would clear the changed bit that the first has set.
    if (targetOf(old.data()) != targetOf(order.data())) relink(targetOf(old.data()));
    relink(targetOf(order.data()));
}

void OrderLinks::remove(const OrderRow& order) {
    // With the order out of the index, the target falls back to the next newest one, or to 0 if
    // none is left.
    unindex(order);
    relink(targetOf(order.data()));
}

void OrderLinks::passRateToTrade(const OrderData& order) const {
    const auto trade = trades_.rows().find(order.tradeID);
    if (trade && order.isStop()) trade->setStop(order.rate);
    if (trade && order.isLimit()) trade->setLimit(order.rate);
}

void OrderLinks::index(OrderRow& order) {
    const std::uint64_t sequence = sequenceOf_[&order] = ++lastSequence_;
    forEachGroupOf(order.data(), [&](Group group) { members_.emplace(group.at(sequence), &order); });
}

// The groups are worked out again from the row, so the fields that choose them must be as they
// were when it was indexed.
void OrderLinks::unindex(const OrderRow& order) {
    const std::uint64_t sequence = sequenceOf_.at(&order);
    sequenceOf_.erase(&order);
    forEachGroupOf(order.data(), [&](Group group) { members_.erase(group.at(sequence)); });
}

const OrderData* OrderLinks::lastOf(Group group) const {
    // If a group holds 3 and 7 and the last number given is 9, the search lands just past 7 and
    // one step back finds it. A key below at(0) belongs to another group.
    auto last = members_.upper_bound(group.at(lastSequence_));
    if (last == members_.begin() || (--last)->first < group.at(0)) return nullptr;
    return &last->second->data();
}

double OrderLinks::rateOf(Group group) const {
    const OrderData* const order = lastOf(group);
    return order ? double{order->rate} : 0;
}

void OrderLinks::linkEntry(OrderRow& entry, Role role) const {
    const OrderData& own = entry.data();
    const Group source{role, own.requestID};
    if (role == Role::EntryLimit) {
        entry.store<&OrderData::limit>(rateOf(source));
        return;
    }
    const OrderData* const stop = lastOf(source);
    entry.store<&OrderData::stop>(rateOf(source));
    entry.store<&OrderData::trailStep>(stop ? int{stop->trailStep} : own.ownTrailStep);
    entry.store<&OrderData::trailRate>(stop ? double{stop->trailRate} : own.ownTrailRate);
}

void OrderLinks::relink(std::optional<Group> target) const {
    if (!target) return;
    if (target->role == Role::TradeStop || target->role == Role::TradeLimit) {
        const auto trade = trades_.rows().find(target->id);
        if (!trade) return;
        target->role == Role::TradeStop ? trade->setStop(rateOf(*target)) : trade->setLimit(rateOf(*target));
    } else {
        const Group entries{Role::Entry, target->id};
        const auto end = members_.upper_bound(entries.at(lastSequence_));
        for (auto entry = members_.lower_bound(entries.at(0)); entry != end; ++entry) {
            linkEntry(*entry->second, target->role);
        }
    }
}

}  // namespace quillmark
