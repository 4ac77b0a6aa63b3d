/*
 * Checks the client's live tables against the simulated broker's books and gathers each mismatch
 * as a line of text. The constructor of Comparison does all the work against one copy of the
 * books, so an empty result means that the tables agree. Walking the trades also builds a position
 * for each offer, which the summary and account checks then use.
 */
#include "reliability/BookComparison.h"

#include <cmath>
#include <map>

namespace quillmark::test {
namespace {

using enum QmkTableType;

// Room for another order of additions, and far below a cent or the last digit of a price.
constexpr double kTolerance = 1e-6;

class Comparison {
public:
    explicit Comparison(const Client& client) : client_(client), books_(client.broker->books()) {
        compareOffers();
        // This must come before the summary and account checks, which read the positions it
        // collects.
        compareTrades();
        compareSummary();
        compareAccount();
        expect("orders", client.table(ORDERS)->size(), 0);
    }

    const std::string& differences() const { return differences_; }

private:
    struct Position {
        double amount = 0;
        double profit = 0;
    };

    void expect(const std::string& what, double shown, double booked) {
        // A value that is not a number fails this comparison and is therefore reported, not passed
        // over.
        if (std::abs(shown - booked) <= kTolerance) return;
        differences_ += what + ": " + sim::number(shown) + " instead of " + sim::number(booked) + "\n";
    }

    template <class Row>
    QmkRef<Row> find(QmkTableType type, const std::string& key) {
        // A missing row is noted once and returned as an empty reference, so callers skip its
        // fields.
        QmkRef<Row> row;
        if (!client_.table<TQmkTable<Row>>(type)->findRow(key.c_str(), row.out()))
            differences_ += "no row " + key + "\n";
        return row;
    }

    void compareOffers() {
        for (const auto& [id, offer] : books_.offers) {
            const auto row = find<IQmkOfferTableRow>(OFFERS, id);
            if (!row) continue;
            expect("bid of " + offer.symbol, row->getBid(), offer.bid);
            expect("ask of " + offer.symbol, row->getAsk(), offer.ask);
        }
    }

    void compareTrades() {
        // The lookups below start from the books, so only this count reveals a trade that the
        // client has in excess.
        expect("trades", client_.table(TRADES)->size(), static_cast<double>(books_.trades.size()));
        for (const auto& [id, trade] : books_.trades) {
            // Amounts are signed: a buy of 3000 and a sale of 1000 on one offer leave 2000.
            positions_[trade.offerId].amount += trade.isBuy ? trade.amount : -trade.amount;
            positions_[trade.offerId].profit += books_.profitOf(trade);
            const auto row = find<IQmkTradeTableRow>(TRADES, id);
            if (!row) continue;
            expect("amount of trade " + id, row->getAmount(), trade.amount);
            expect("open rate of trade " + id, row->getOpenRate(), trade.openRate);
            expect("profit of trade " + id, row->getGrossPL(), books_.profitOf(trade));
        }
    }

    void compareSummary() {
        // A position whose amounts cancel out to 0 still counts as a summary row.
        expect("summaries", client_.table(SUMMARY)->size(), static_cast<double>(positions_.size()));
        for (const auto& [id, position] : positions_) {
            const auto row = find<IQmkSummaryTableRow>(SUMMARY, id);
            if (!row) continue;
            // The row counts in thousands, so 2 is compared as 2000.
            expect("amount of summary " + id, row->getAmountK() * 1000, position.amount);
            expect("profit of summary " + id, row->getGrossPL(), position.profit);
        }
    }

    void compareAccount() {
        const auto row = find<IQmkAccountTableRow>(ACCOUNTS, sim::kAccountId);
        if (!row) return;
        double profit = 0;
        // With no trades the profit is 0, and the equity must equal the balance.
        for (const auto& [id, position] : positions_) profit += position.profit;
        expect("balance", row->getBalance(), books_.balance);
        expect("profit of the account", row->getGrossPL(), profit);
        expect("equity", row->getEquity(), books_.balance + profit);
    }

    const Client& client_;
    const sim::Books books_;
    std::map<std::string, Position> positions_;
    std::string differences_;
};

}  // namespace

// The text is copied into the result before the temporary Comparison goes away.
std::string differencesFromBooks(const Client& client) { return Comparison(client).differences(); }

}  // namespace quillmark::test
