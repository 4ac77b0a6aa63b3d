/*
 * Recomputes stops, limits, pip costs, profits and totals per side by scanning plain lists. The
 * caller fills the offers first, since ticks, trades and side queries look them up with at(),
 * which throws for an unknown id. Calls that store or remove rows also update the rates and prices
 * kept on trades and offers, and the queries derive their answers from that state. The order of
 * calls matters: the last stored order wins, and a price that is absent leaves earlier results
 * standing.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "rows/Rows.h"

namespace quillmark::test {

/// What the computed columns should show, worked out the slow way: no index, no running total, no event.
/// It borrows the library's records for their fields and none of its logic.
class PlainModel {
public:
    /// How an offer's quote currency becomes the account's.
    enum class Conversion { None, Divide, Multiply, Impossible };

    struct Offer {
        double pointSize;
        double unit;
        int amountDivisor;
        Conversion conversion;
        // Read only for Divide and Multiply, and must then name an entry of offers.
        std::string rateOfferID;

        // Set by the first tick; until then the offer cannot serve as a rate for others.
        bool stored = false;
        double bid = 0;
        double ask = 0;
        double pipCost = 0;
        // The last non-zero price that valued a buy. It outlives ticks without a bid and returns
        // to 0 when the last buy is gone.
        double closeOfBuys = 0;
        double closeOfSells = 0;
    };

    struct Side {
        int trades = 0;
        double profit = 0;
        double amount = 0;
        // A plain mean over the trades, not weighted by amount.
        double averageOpen = 0;
        double close = 0;
        double charges = 0;
    };

    std::map<std::string, Offer> offers;
    std::map<std::string, AccountData> accounts;
    std::vector<TradeData> trades;  // The last stored comes last.
    std::vector<OrderData> orders;  // Likewise.

    void tick(const std::string& offerID, double bid, double ask) {
        Offer& offer = offers.at(offerID);
        offer.stored = true;
        offer.bid = bid;
        offer.ask = ask;
        // The new prices are kept even when the tick goes no further; trades and orders then stay
        // as they were.
        if (!convertPipCost(offer)) return;

        for (TradeData& trade : trades) {
            if (trade.offerID == offerID) compute(trade);
        }
        // Runs in stored order, so of several reached orders for one trade the last stored sets
        // the rate.
        for (const OrderData& order : orders) {
            if (order.offerID == offerID && isReached(order, offer)) setTradeRate(order, order.rate);
        }
    }

    void putTrade(TradeData trade) {
        // A replacement inherits the computed values, because compute leaves them alone when there
        // is no price. It also keeps the stop and limit, which may come from a reached entry order
        // and not from the last waiting one.
        if (const TradeData* const old = findTrade(trade.tradeID)) {
            trade.pl = old->pl;
            trade.grossPL = old->grossPL;
            trade.close = old->close;
            trade.stop = old->stop;
            trade.limit = old->limit;
        } else {
            trade.stop = waitingRate(trade.tradeID, 'S');
            trade.limit = waitingRate(trade.tradeID, 'L');
        }
        std::erase_if(trades, [&](const TradeData& other) { return other.tradeID == trade.tradeID; });
        compute(trades.emplace_back(trade));
        // A replacement may have moved the trade to another offer or side and left its old side
        // empty.
        clearEmptySides();
    }

    void removeTrade(const std::string& id) {
        std::erase_if(trades, [&](const TradeData& trade) { return trade.tradeID == id; });
        clearEmptySides();
    }

    void putOrder(const OrderData& order) {
        // Removing the old version first also resets the trade it named, which matters when the
        // order moves to another trade or from stop to limit.
        const bool replaced = removeOrder(order.orderID);
        orders.push_back(order);
        if (order.workingIndicator) {
            // A new working order shows its own rate whatever its status, while a replaced one
            // shows the last order with status W. A working order with another status thus shows
            // 1.3 when new, but 0 when stored again with no other waiting order.
            setTradeRate(order, replaced ? waitingRate(order.tradeID, order.type[0]) : double(order.rate));
        }
    }

    bool removeOrder(const std::string& id) {
        const auto found = std::find_if(orders.begin(), orders.end(),
                                        [&](const OrderData& order) { return order.orderID == id; });
        if (found == orders.end()) return false;
        // The copy is needed because erasing ends the life of the element, and the erase has to
        // come first so that waitingRate no longer counts this order.
        const OrderData old = *found;
        orders.erase(found);
        if (old.workingIndicator) setTradeRate(old, waitingRate(old.tradeID, old.type[0]));
        return true;
    }

    double profitOfAccount(const std::string& id) const {
        double sum = 0;
        for (const TradeData& trade : trades) sum += trade.accountID == id ? double(trade.grossPL) : 0;
        return sum;
    }

    Side side(const std::string& offerID, const std::string& buySell) const {
        const Offer& offer = offers.at(offerID);
        Side side;
        for (const TradeData& trade : trades) {
            if (trade.offerID != offerID || trade.buySell != buySell) continue;
            ++side.trades;
            side.profit += trade.grossPL;
            side.amount += trade.amount / offer.amountDivisor;
            side.averageOpen += trade.openRate;
            side.charges += trade.commission - trade.rolloverInterest;
            // Set only when a trade is counted, so an empty side reports 0.
            side.close = buySell == "B" ? offer.closeOfBuys : offer.closeOfSells;
        }
        // The maximum avoids dividing by zero on an empty side, whose average stays 0.
        side.averageOpen /= std::max(side.trades, 1);
        return side;
    }

    /// The stop ('S') or limit ('L') order that an entry order shows; null when it has none.
    const OrderData* attachedTo(const OrderData& entry, char kind) const {
        const OrderData* last = nullptr;
        for (const OrderData& order : orders) {
            // Attached orders do not work yet, so a working order of the same request is passed
            // over.
            if (!order.workingIndicator && order.requestID == entry.requestID && order.type[0] == kind)
                last = &order;
        }
        return isWaitingEntry(entry) ? last : nullptr;
    }

private:
    static bool isWaiting(const OrderData& order) { return order.workingIndicator && order.status == "W"; }
    static bool isWaitingEntry(const OrderData& order) { return isWaiting(order) && order.type[1] == 'E'; }

    static bool isReached(const OrderData& order, const Offer& offer) {
        const double market = order.buySell == "B" ? offer.ask : offer.bid;
        // A market of 0 means no price; without this check it would count as a fall to any
        // positive rate.
        if (!isWaitingEntry(order) || order.contingencyType != 0 || market == 0) return false;
        // Limit buys and stop sells wait for a fall, limit sells and stop buys for a rise. A LE
        // buy at 1.2 is reached by an ask of 1.2 but not by 1.2001.
        const bool waitsForFall = (order.buySell == "B") == (order.type[0] == 'L');
        return waitsForFall ? market <= order.rate : market >= order.rate;
    }

    /// False when there is no way to the account's currency, and the offer's positions do not hear the tick.
    bool convertPipCost(Offer& offer) const {
        if (offer.conversion == Conversion::Impossible) return false;
        const double value = offer.pointSize * offer.unit;
        if (offer.conversion == Conversion::None) {
            offer.pipCost = value;
            return true;
        }
        const Offer& rate = offers.at(offer.rateOfferID);
        // With one side absent the last cost stays. Otherwise a value of 0.1 becomes 0.08 when
        // divided by a mid of 1.25, or 11 when multiplied by 110.
        if (rate.bid != 0 && rate.ask != 0) {
            const double mid = (rate.bid + rate.ask) / 2;
            offer.pipCost = offer.conversion == Conversion::Divide ? value / mid : value * mid;
        }
        // A stored rate with both sides at 0 holds back the tick only when it multiplies; one that
        // divides lets it through with the old cost.
        const bool comesToNothing = offer.conversion == Conversion::Multiply && rate.bid + rate.ask == 0;
        return rate.stored && !comesToNothing;
    }

    void compute(TradeData& trade) {
        Offer& offer = offers.at(trade.offerID);
        const bool isBuy = trade.buySell == "B";
        // Buys close at the bid and sells at the ask. Without that price the trade keeps its close
        // and profit.
        if (const double price = isBuy ? offer.bid : offer.ask; price != 0) {
            trade.close = price;
            (isBuy ? offer.closeOfBuys : offer.closeOfSells) = price;
            trade.pl = (isBuy ? price - trade.openRate : trade.openRate - price) / offer.pointSize;
            // A buy from 1.2 at a bid of 1.2005 gains 5 points; with a cost of 0.1, an amount of
            // 10000 and a unit of 1000 that makes 5 * 0.1 * 10 = 5. While the cost is 0, only the
            // points move and the money value stays.
            if (offer.pipCost != 0) trade.grossPL = trade.pl * offer.pipCost * trade.amount / offer.unit;
        }
    }

    // Without this, a trade stored later while its price is 0 would bring back the close of
    // positions that are gone.
    void clearEmptySides() {
        for (auto& [id, offer] : offers) {
            if (side(id, "B").trades == 0) offer.closeOfBuys = 0;
            if (side(id, "S").trades == 0) offer.closeOfSells = 0;
        }
    }

    // The pointer leads into the vector and holds only until trades are added or erased.
    TradeData* findTrade(const std::string& id) {
        for (TradeData& trade : trades) {
            if (trade.tradeID == id) return &trade;
        }
        return nullptr;
    }

    // Later orders overwrite earlier ones, so the last stored wins; 0 means that none is waiting.
    double waitingRate(const std::string& tradeID, char kind) const {
        double rate = 0;
        for (const OrderData& order : orders) {
            if (isWaiting(order) && order.tradeID == tradeID && order.type[0] == kind) rate = order.rate;
        }
        return rate;
    }

    // The first letter alone picks the cell, so L and LE both set the limit. An order whose trade
    // is not stored changes nothing.
    void setTradeRate(const OrderData& order, double rate) {
        TradeData* const trade = findTrade(order.tradeID);
        if (trade && order.type[0] == 'S') trade->stop = rate;
        if (trade && order.type[0] == 'L') trade->limit = rate;
    }
};

}  // namespace quillmark::test
