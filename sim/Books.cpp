/*
 * Keeps the trades and balance of one account and writes them as the rows a client reads. execute
 * checks an order, then changes the books through open or close and returns the update rows;
 * resultSet builds its answers from the same data, so a later query agrees with those updates.
 * Orders and trades draw their ids from one counter. Nothing here locks, so calls must not overlap
 * with a change.
 */
#include "sim/Books.h"

#include <cstdlib>

#include "sim/Messages.h"

namespace sim {
namespace {

constexpr double kMarginRate = 0.02;

// The command codes that resultSet answers; some share a branch, because with a single account the
// rows are the same.
enum Code {
    kProperties = 3,
    kAccounts = 5,
    kMessages = 7,
    kOffers = 9,
    kTrades = 10,
    kTradesOfAccount = 44,
    kOrders = 46,
    kClosedTrades = 67,
    kClosedTradesOfAccount = 70,
    kMargins = 138,
    kInstruments = 139,
};

std::string sideOf(const Trade& trade) { return trade.isBuy ? "B" : "S"; }

std::string tradeRow(const std::string& id, const Trade& trade) {
    return row({{0, id},
                {4, kAccountId},
                {6, trade.offerId},
                {10, number(trade.openRate)},
                {12, sideOf(trade)},
                {13, number(trade.amount)}});
}

std::string instrumentRow(const std::string& id, const Offer& offer) {
    return row({{0, id},
                {9, offer.symbol},
                {10, offer.symbol.substr(0, 3)},
                {12, number(offer.digits)},
                {13, number(offer.pointSize)},
                {21, "1"},
                {25, "1"},
                {33, "O"},
                {36, "1000"}});
}

}  // namespace

// All checks come before the first change, so a refused order leaves trades, balance and the id
// counter as they were.
std::optional<Books::Fill> Books::execute(const wiremsg::Properties& fields) {
    // A missing field reads as an empty string.
    const auto field = [&](const char* name) {
        return fields.contains(name) ? fields.find(name)->second : "";
    };
    const bool closing = field("Stage") == "C";
    // Missing or non-numeric text gives 0, which the next line refuses.
    const int amount = std::atoi(field("Quantity").c_str());
    if (fields.contains("Rate") || amount <= 0 || !offers.contains(field("OfferID"))) return std::nullopt;
    if (closing && !trades.contains(field("TradeID"))) return std::nullopt;

    // From a counter of 1000, an opening order gets 1001 and its trade 1002.
    Fill fill{number(++lastId_)};
    const std::string order = row({{0, fill.orderId},
                                   {2, field("QID")},
                                   {10, kAccountId},
                                   {12, field("OfferID")},
                                   {13, field("BuySell")},
                                   {14, field("Quantity")},
                                   {32, closing ? "CM" : "OM"},
                                   {33, "F"}});
    fill.rows = "ORDER;I;" + order;
    // A close settles the whole trade; the quantity appears only in the order row.
    fill.rows +=
        closing ? close(field("TradeID")) : open({field("OfferID"), field("BuySell") == "B", amount});
    // The order is inserted and deleted within one set of rows. The account row is built last, so
    // it shows the balance and margin after the fill.
    fill.rows += "ORDER;D;" + order + "ACCT;U;" + accountRow();
    return fill;
}

std::string Books::open(Trade trade) {
    const Offer& offer = offers.at(trade.offerId);
    // A buy pays the ask and a sell gets the bid; closeRateOf uses the opposite side, so at an
    // unchanged price a trade loses the spread.
    trade.openRate = trade.isBuy ? offer.ask : offer.bid;
    const std::string id = number(++lastId_);
    trades[id] = trade;
    return "TRADE;I;" + tradeRow(id, trade);
}

std::string Books::close(const std::string& tradeId) {
    // Extracting the trade also takes it out of the used margin. The id must exist, which execute
    // has checked.
    const Trade trade = trades.extract(tradeId).mapped();
    balance += profitOf(trade);
    closedTradeRows_.push_back(row({{0, tradeId},
                                    {4, kAccountId},
                                    {6, trade.offerId},
                                    {9, number(profitOf(trade))},
                                    {12, number(trade.openRate)},
                                    {14, number(closeRateOf(trade))},
                                    {16, sideOf(trade)},
                                    {17, number(trade.amount)}}));
    return "TRADE;D;" + tradeRow(tradeId, trade) + "CLSDTRADE;I;" + closedTradeRows_.back();
}

double Books::closeRateOf(const Trade& trade) const {
    const Offer& offer = offers.at(trade.offerId);
    return trade.isBuy ? offer.bid : offer.ask;
}

// Buying 1000 EUR/USD at 1.10020 with a bid of 1.10000 gives -0.20 dollars. For USD/JPY, bought at
// 150.020 with a bid of 150.000, the result is -20 yen, divided by the middle price 150.010 to
// give about -0.13 dollars.
double Books::profitOf(const Trade& trade) const {
    const Offer& offer = offers.at(trade.offerId);
    const double inQuoteCurrency =
        (closeRateOf(trade) - trade.openRate) * trade.amount * (trade.isBuy ? 1 : -1);
    return offer.symbol.ends_with("USD") ? inQuoteCurrency : inQuoteCurrency / ((offer.bid + offer.ask) / 2);
}

std::string Books::accountRow() const {
    double usedMargin = 0;
    // Margin is a share of the amount and ignores the price: 1000 units use 20.
    for (const auto& [id, trade] : trades) usedMargin += trade.amount * kMarginRate;
    return row({{0, kAccountId},
                {4, number(balance)},
                {5, number(usedMargin)},
                {7, "Demo"},
                {16, "50000"},
                {39, "1000"},
                {45, "Standard"}});
}

std::string Books::offerRow(const std::string& offerId) const {
    const Offer& offer = offers.at(offerId);
    return row({{0, offerId}, {5, number(offer.bid)}, {6, number(offer.ask)}, {13, "T"}, {14, "T"}});
}

std::optional<std::string> Books::resultSet(int code) const {
    // Known codes start with this even when no rows follow, so an empty set differs from the empty
    // optional of an unknown code.
    std::string text = "0;\n";
    switch (code) {
        case kProperties:
            for (const auto& [name, value] : properties) text += row({{0, name}, {1, value}});
            return text;
        case kAccounts: return text + accountRow();
        case kOffers:
            for (const auto& [id, offer] : offers) text += offerRow(id);
            return text;
        case kInstruments:
            for (const auto& [id, offer] : offers) text += instrumentRow(id, offer);
            return text;
        case kMargins:
            for (const auto& [id, offer] : offers)
                text += row({{0, "Standard"}, {1, id}, {2, number(kMarginRate)}});
            return text;
        case kTrades:
        case kTradesOfAccount:
            for (const auto& [id, trade] : trades) text += tradeRow(id, trade);
            return text;
        case kClosedTrades:
        case kClosedTradesOfAccount:
            for (const std::string& closed : closedTradeRows_) text += closed;
            return text;
        // Orders are filled at once, so none is ever left to list.
        case kOrders:
        case kMessages: return text;
        default: return std::nullopt;
    }
}

// The map sorts ids as text, so an offer "10" would come before "2".
std::string Books::pairsXml() const {
    std::string xml;
    for (const auto& [id, offer] : offers) {
        xml += "<Pair VELTSymId='" + id + "' Symbol='" + offer.symbol + "' PointSize='" +
               number(offer.pointSize) + "' BidPx='" + number(offer.bid) + "' AskPx='" + number(offer.ask) +
               "'/>";
    }
    return xml;
}

std::string Books::propertiesXml() const {
    std::string xml = "<SysConfigMsg>";
    for (const auto& [name, value] : properties) xml += "<Prop name='" + name + "' value='" + value + "'/>";
    return xml + "</SysConfigMsg>";
}

}  // namespace sim
