/*
 * Drives the tables and PlainModel with the same random ticks, rows and removals, and compares the
 * derived figures of both after each step. A step draws its input, changes the model first and
 * then sends the same input through the fixture. The compare methods look rows up by the model's
 * keys, so both sides must get identical input in the same order. The test's parameter seeds the
 * generator, so a failing seed can be run again with the same steps.
 */
#include <initializer_list>
#include <random>

#include "tables/PlainModel.h"
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using Conversion = PlainModel::Conversion;

class CalculationsModel : public TablesFixture, public testing::WithParamInterface<unsigned> {
protected:
    CalculationsModel() {
        manager->instruments().add(currencyPair("2", "USD/JPY", 0.01));
        manager->instruments().add(currencyPair("3", "EUR/JPY", 0.01));
        manager->instruments().add({.offerID = "4",
                                    .symbol = "GER30",
                                    .contractCurrency = "EUR",
                                    .pointSize = 0.1,
                                    .instrumentType = 2,
                                    .contractMultiplier = 5,
                                    .lotSize = 10});
        manager->instruments().add(currencyPair("5", "GBP/CHF"));
        // The keys and point sizes must match the manager's instruments. Results in yen are
        // divided by a price of offer 2, USD/JPY, and those in euros multiplied by one of offer 1,
        // EUR/USD; no offer here leads from Swiss francs to dollars, so offer 5 has no conversion.
        model_.offers = {
            {"1", {0.0001, 1000, 1000, Conversion::None, ""}},
            {"2", {0.01, 1000, 1000, Conversion::Divide, "2"}},
            {"3", {0.01, 1000, 1000, Conversion::Divide, "2"}},
            {"4", {0.1, 50, 1, Conversion::Multiply, "1"}},
            {"5", {0.0001, 1000, 1000, Conversion::Impossible, ""}},
        };
    }

    // The bounds give 25% ticks, 20% trades, 25% orders and 5% accounts, then 13%, 10% and 2%
    // removals of a trade, an order or an account. The ID to remove is drawn without a look at
    // what exists, so the removal of an unknown key occurs too and both sides have to accept it.
    void takeRandomStep() {
        const int dice = below(100);
        if (dice < 25) return tickAnOffer();
        if (dice < 45) return putATrade();
        if (dice < 70) return putAnOrder();
        if (dice < 75) return putAnAccount();
        if (dice < 88) {
            const std::string id = anyTrade();
            model_.removeTrade(id);
            remove<TradeRow>(id);
        } else if (dice < 98) {
            const std::string id = anyOrder();
            model_.removeOrder(id);
            remove<OrderRow>(id);
        } else {
            const std::string id = anyAccount();
            model_.accounts.erase(id);
            remove<AccountRow>(id);
        }
    }

    void compareOffers() {
        for (const auto& [id, offer] : model_.offers) {
            // An offer that the model does not hold as stored is skipped, so no row is asked for
            // it.
            if (offer.stored) expectNear(row<OfferRow>(id)->getPipCost(), offer.pipCost, "PipCost", id);
        }
    }

    void compareTrades() {
        // The loop below visits the model's trades only; the size reveals a row that the table
        // holds beyond them.
        EXPECT_EQ(table(QmkTableType::TRADES).size(), model_.trades.size());
        for (const TradeData& expected : model_.trades) {
            const std::string& id = expected.tradeID;
            const auto trade = row<TradeRow>(id);
            expectNear(trade->getClose(), expected.close, "Close", id);
            expectNear(trade->getPL(), expected.pl, "PL", id);
            expectNear(trade->getGrossPL(), expected.grossPL, "GrossPL", id);
            expectNear(trade->getStop(), expected.stop, "Stop", id);
            expectNear(trade->getLimit(), expected.limit, "Limit", id);
        }
    }

    // Equity and what follows from it are worked out here from the row as sent and the model's
    // profit: a balance of 500, a profit of -20 and a used margin of 100 give an equity of 480 and
    // a usable margin of 380.
    void compareAccounts() {
        for (const auto& [id, sent] : model_.accounts) {
            const auto account = row<AccountRow>(id);
            const double profit = model_.profitOfAccount(id);
            const double equity = sent.balance + profit;
            expectNear(account->getGrossPL(), profit, "GrossPL", id);
            expectNear(account->getEquity(), equity, "Equity", id);
            expectNear(account->getUsableMargin(), equity - sent.usedMargin, "UsableMargin", id);
            expectNear(account->getDayPL(), equity - sent.m2mEquity - sent.nonTradeEquity, "DayPL", id);
        }
    }

    void compareOrders() {
        for (const OrderData& sent : model_.orders) {
            const std::string& id = sent.orderID;
            const auto order = row<OrderRow>(id);
            // With a stop attached, the order shows the stop's rate and trailing figures; without
            // one, the stop is 0 and the trailing figures are the order's own.
            const OrderData* const stop = model_.attachedTo(sent, 'S');
            const OrderData* const limit = model_.attachedTo(sent, 'L');
            expectNear(order->getStop(), stop ? double(stop->rate) : 0, "Stop", id);
            expectNear(order->getLimit(), limit ? double(limit->rate) : 0, "Limit", id);
            expectNear(order->getTrailStep(), (stop ? *stop : sent).trailStep, "TrailStep", id);
            expectNear(order->getTrailRate(), (stop ? *stop : sent).trailRate, "TrailRate", id);
        }
    }

    void compareSummaries() {
        int rows = 0;
        for (const auto& [id, offer] : model_.offers) {
            const PlainModel::Side buys = model_.side(id, "B");
            const PlainModel::Side sells = model_.side(id, "S");
            // An offer without open trades must have no summary row. Only the offers that pass
            // here are counted, and the count is compared with the table's size at the end.
            if (buys.trades + sells.trades == 0) continue;
            ++rows;
            const auto summary = row<SummariesRow>(id);
            const double profit = buys.profit + sells.profit;
            expectNear(summary->getBuyNetPL(), buys.profit, "BuyNetPL", id);
            expectNear(summary->getSellNetPL(), sells.profit, "SellNetPL", id);
            expectNear(summary->getBuyAmountK(), buys.amount, "BuyAmountK", id);
            expectNear(summary->getSellAmountK(), sells.amount, "SellAmountK", id);
            expectNear(summary->getBuyAvgOpen(), buys.averageOpen, "BuyAvgOpen", id);
            expectNear(summary->getSellAvgOpen(), sells.averageOpen, "SellAvgOpen", id);
            // The sides cross here: buys are closed by selling, so their closing price stands
            // under SellClose, and that of the sells under BuyClose.
            expectNear(summary->getSellClose(), buys.close, "SellClose", id);
            expectNear(summary->getBuyClose(), sells.close, "BuyClose", id);
            expectNear(summary->getAmountK(), buys.amount - sells.amount, "AmountK", id);
            expectNear(summary->getGrossPL(), profit, "GrossPL", id);
            expectNear(summary->getNetPL(), profit - buys.charges - sells.charges, "NetPL", id);
        }
        EXPECT_EQ(table(QmkTableType::SUMMARY).size(), rows);
    }

private:
    static void expectNear(double actual, double expected, const char* column, const std::string& key) {
        EXPECT_NEAR(actual, expected, kTolerance) << column << " of " << key;
    }

    // From 0 to end - 1; `end` must not be 0. The standard fixes the output of mt19937 but not
    // that of its distributions, so the plain remainder gives the same steps with every standard
    // library.
    int below(std::size_t end) { return static_cast<int>(random_() % end); }
    std::string oneOf(std::initializer_list<const char*> texts) { return texts.begin()[below(texts.size())]; }

    // Few keys and few prices, so that replacements, shared links and exact zeros are common.
    std::string anyOffer() { return oneOf({"1", "1", "1", "2", "3", "4", "5"}); }
    std::string anyAccount() { return oneOf({"A", "B", "C"}); }
    std::string anyTrade() { return 'T' + std::to_string(below(10)); }
    std::string anyOrder() { return 'O' + std::to_string(below(14)); }
    // One of seven prices, 5 points apart: 1.2000 to 1.2030 for a point size of 0.0001. The offer
    // must be in the model, or at() throws.
    double anyPrice(const std::string& offerID) {
        return model_.offers.at(offerID).pointSize * (12000 + 5 * below(7));
    }

    void tickAnOffer() {
        const std::string id = anyOffer();
        // Each side is 0 in about one tick of ten, independently of the other, so ticks with one
        // price or none occur as well.
        const double bid = below(10) == 0 ? 0 : anyPrice(id);
        const double ask = below(10) == 0 ? 0 : anyPrice(id);
        model_.tick(id, bid, ask);
        tick(id, bid, ask);
    }

    // With ten IDs, a put often replaces an open trade, perhaps with another account, offer or
    // side; its share must then leave the old totals and enter the new ones. Amounts run from 500
    // to 20000 in steps of 500, and interest from -1.5 to 1.4, so it may have either sign.
    void putATrade() {
        TradeData trade{.tradeID = anyTrade(),
                        .accountID = anyAccount(),
                        .offerID = anyOffer(),
                        .amount = 500 * (1 + below(40)),
                        .buySell = oneOf({"B", "S"}),
                        .commission = 0.1 * below(30),
                        .rolloverInterest = 0.1 * (below(30) - 15)};
        // Set afterwards because the range of prices depends on the offer just drawn.
        trade.openRate = anyPrice(trade.offerID);
        model_.putTrade(trade);
        put<TradeRow>(trade);
    }

    // The integer division below(4) / 3 makes the contingency type 1 in a quarter of the orders
    // and 0 in the others. Stops and limits draw one of the ten trade IDs, whether or not that
    // trade is open, while an entry order's trade follows from its own ID: O12 gets T12, which
    // putATrade never draws.
    void putAnOrder() {
        OrderData order{.orderID = anyOrder(),
                        .requestID = oneOf({"R1", "R2", "R3"}),
                        .tradeID = anyTrade(),
                        .offerID = anyOffer(),
                        .buySell = oneOf({"B", "S"}),
                        .type = oneOf({"S", "L", "SE", "LE", "OM"}),
                        .status = oneOf({"W", "W", "W", "I"}),
                        .trailStep = below(4),
                        .trailRate = 0.5 * below(4),
                        .contingencyType = below(4) / 3,
                        .workingIndicator = below(3) != 0};
        order.rate = anyPrice(order.offerID);
        // No two entry orders open the same trade.
        if (order.type.ends_with('E')) order.tradeID = 'T' + order.orderID.substr(1);
        model_.putOrder(order);
        put<OrderRow>(order);
    }

    // An account may come after trades that name it, or replace itself while they are open; its
    // figures must count them in both cases.
    void putAnAccount() {
        const AccountData account{.accountID = anyAccount(),
                                  .balance = 0.25 * below(40000),
                                  .nonTradeEquity = 1.0 * below(100),
                                  .m2mEquity = 1.0 * below(9000),
                                  .usedMargin = 1.0 * below(500)};
        model_.accounts[account.accountID] = account;
        put<AccountRow>(account);
    }

    std::mt19937 random_{GetParam()};
    PlainModel model_;
};

TEST_P(CalculationsModel, EveryFigureAgreesWithThePlainModelAfterEveryStep) {
    for (int step = 0; step < 3000; ++step) {
        takeRandomStep();
        compareOffers();
        compareTrades();
        compareAccounts();
        compareOrders();
        compareSummaries();
        // The message is built only on failure. As heard() empties the list after each good step,
        // it shows just the events of the step that failed.
        ASSERT_FALSE(HasFailure()) << "at step " << step << " after " << testing::PrintToString(heard());
        heard();
    }
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, CalculationsModel, testing::Range(1U, 9U));

}  // namespace
}  // namespace quillmark::test
