/*
 * Checks what one point of an offer is worth in the account currency, and how that value reaches
 * the profit of trades. The cost is point size times unit, converted by the offer's own mid price
 * or by that of a cross offer. It is worked out when the offer itself ticks, so the cross offer
 * needs its price first.
 */
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using PipCosts = TablesFixture;

TEST_F(PipCosts, AreConvertedToTheAccountCurrency) {
    // The unit of these is multiplier times lot size rather than the account's 1000: 0.5 * 3 * 10
    // gives 15.
    const auto index = [](std::string symbol, int multiplier, int lotSize) {
        return InstrumentRecord{.symbol = std::move(symbol),
                                .contractCurrency = "USD",
                                .pointSize = 0.5,
                                .instrumentType = 2,
                                .contractMultiplier = multiplier,
                                .lotSize = lotSize};
    };
    const struct {
        const char* name;
        const char* accountCurrency;
        InstrumentRecord instrument;
        double pipCost;
    } cases[] = {
        {"quoted in it", "USD", currencyPair("", "GBP/USD"), 0.1},
        {"by its own mid price", "AUD", currencyPair("", "AUD/USD"), 0.1 / 2},
        {"divided by a cross rate", "EUR", currencyPair("", "NZD/USD"), 0.1 / 1.25},
        {"multiplied by a cross rate", "JPY", currencyPair("", "CAD/USD"), 0.1 * 110},
        {"only a pair uses its own price", "EUR", index("EURO50/USD", 1, 10), 5 / 1.25},
        {"no slash", "USD", index("US30", 3, 10), 15},
        {"three letters count", "USDT", currencyPair("", std::string(40, 'X') + "/USD.m"), 0.1},
        {"a unit beyond 32 bits", "USD", index("BIG", 100000, 100000), 5e9},
        {"case matters", "usd", currencyPair("", "SEK/USD"), 0},
        {"no cross rate", "CHF", currencyPair("", "NOK/USD"), 0},
    };
    manager->instruments().add(currencyPair("2", "USD/JPY", 0.01));
    // The mid prices are 1.25 for EUR/USD and 110 for USD/JPY, the cross rates expected below.
    tick("1", 1.24, 1.26);
    tick("2", 109, 111);
    for (auto each : cases) {
        each.instrument.offerID = each.name;
        manager->instruments().add(each.instrument);
        manager->setAccountBase(each.accountCurrency, "1000");
        // The offer's own mid is 2, which differs from both cross rates and so shows which price
        // was used.
        tick(each.name, 1.9, 2.1);
        EXPECT_NEAR(row<OfferRow>(each.name)->getPipCost(), each.pipCost, kTolerance) << each.name;
    }
}

TEST_F(PipCosts, WaitForTheCrossOfferAndFollowItOnlyAtTheirOwnTicks) {
    manager->setAccountBase("JPY", "1000");
    manager->instruments().add(currencyPair("2", "USD/JPY", 0.01));
    put<TradeRow>(buy("T", 1.2));
    heard();
    tick("1", 1.205, 1.206);
    EXPECT_EQ(heard(), Texts{"+offer 1"});

    // This tick leaves offer 1 at a cost of 0; only its next tick picks up the rate.
    tick("2", 100, 100);
    EXPECT_EQ(row<OfferRow>("1")->getPipCost(), 0);
    tick("1", 1.205, 1.206);
    // The trade is 50 points up, a point of one unit costs 0.1 * 100 = 10, and it holds 10 units:
    // 50 * 10 * 10 = 5000.
    EXPECT_NEAR(row<TradeRow>("T")->getGrossPL(), 5000, kTolerance);
    EXPECT_EQ(changedCells(*row<OfferRow>("1")), Texts{"PipCost"});
}

TEST_F(PipCosts, AMidPriceWithOneSideMissingKeepsTheLastCostButStillPricesTheTrades) {
    manager->setAccountBase("EUR", "1000");
    tick("1", 1.25, 1.25);
    put<TradeRow>(buy("T", 1.25));
    heard();

    // Without an ask there is no mid price, so the cost stays at 0.1 / 1.25 = 0.08. The bid still
    // values the buy: 100 points * 0.08 * 10 units = 80.
    tick("1", 1.26, 0);
    EXPECT_NEAR(row<OfferRow>("1")->getPipCost(), 0.08, kTolerance);
    EXPECT_NEAR(row<TradeRow>("T")->getGrossPL(), 80, kTolerance);
    EXPECT_EQ(heard(), (Texts{"~summary 1", "~trade T", "~offer 1"}));
}

}  // namespace
}  // namespace quillmark::test
