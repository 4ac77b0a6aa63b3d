/*
 * Runs trades, orders, offers and accounts through the tables and checks the figures worked out
 * from prices: close, points, profit, and the sums on accounts and summaries. A test stores rows
 * with put, moves prices with tick, then reads the stored rows or compares the event texts from
 * heard. Since heard returns what came in since its last call, it is also called just to discard
 * the events of the set-up. The last test reads the rows from a second thread while they are
 * resent.
 */
#include <atomic>
#include <thread>

#include "support/Waiting.h"
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

/// Accounts A and B, and EUR/USD at 1.2050 / 1.2052.
class TradeProfit : public TablesFixture {
protected:
    TradeProfit() {
        put<AccountRow>({.accountID = "A", .balance = 1000});
        put<AccountRow>({.accountID = "B", .balance = 1000});
        tick("1", 1.2050, 1.2052);
        heard();
    }

    void expectFigures(const std::string& id, double close, double points, double profit) {
        const auto trade = row<TradeRow>(id);
        EXPECT_NEAR(trade->getClose(), close, kTolerance) << id;
        EXPECT_NEAR(trade->getPL(), points, kTolerance) << id;
        EXPECT_NEAR(trade->getGrossPL(), profit, kTolerance) << id;
    }
};

TEST_F(TradeProfit, ABuyClosesAtTheBidAndASellAtTheAskDownToATrueZero) {
    put<TradeRow>(buy("T", 1.2000));
    // The sell is measured against the ask: 1.2060 - 1.2052 is 8 points, and 0.0008 * 25000 gives
    // 20.
    put<TradeRow>(sell("U", 1.2060, 25000));
    expectFigures("T", 1.2050, 50, 50);
    expectFigures("U", 1.2052, 8, 20);

    // The bid falls to T's opening price, so 0 is a real result and must be published. The ask
    // stays, so U has no changed cell.
    tick("1", 1.2000, 1.2052);
    expectFigures("T", 1.2000, 0, 0);
    EXPECT_EQ(changedCells(*row<TradeRow>("T")), (Texts{"PL", "GrossPL", "Close"}));
    EXPECT_EQ(changedCells(*row<TradeRow>("U")), Texts{});
}

TEST_F(TradeProfit, AFigureThatCannotBeComputedKeepsItsLastValue) {
    put<TradeRow>(buy("T", 1.2000));
    tick("1", 0, 1.3);
    expectFigures("T", 1.2050, 50, 50);

    // Both prices are finite, but the profit overflows a double, and the infinity must not reach
    // the row.
    tick("1", 1e308, 1e308);
    EXPECT_NEAR(row<TradeRow>("T")->getGrossPL(), 50, kTolerance);

    // With 0 as the third argument the close still follows to 1.21, while points and profit stay
    // at 50. Storing T again must not reset them.
    manager->instruments().add(currencyPair("1", "EUR/USD", 0));
    tick("1", 1.21, 1.21);
    put<TradeRow>(buy("T", 1.2000));
    expectFigures("T", 1.21, 50, 50);
}

TEST_F(TradeProfit, ListenersHearTheAccountThenTheSummaryThenTheTrade) {
    TradeData other = sell("U", 1.2);
    other.accountID = "B";
    put<TradeRow>(buy("T", 1.2));
    EXPECT_EQ(heard(), (Texts{"~account A", "+summary 1", "+trade T"}));
    put<TradeRow>(other);
    EXPECT_EQ(heard(), (Texts{"~account B", "~summary 1", "+trade U"}));

    // The offer is announced after the trades priced from it. Both trades share summary 1, which
    // is therefore heard twice.
    tick("1", 1.21, 1.22);
    EXPECT_EQ(heard(), (Texts{"~account A", "~summary 1", "~trade T", "~account B", "~summary 1", "~trade U",
                              "~offer 1"}));

    put<TradeRow>(buy("T", 1.2, 5000));
    EXPECT_EQ(heard(), (Texts{"~account A", "~summary 1", "~trade T"}));
    EXPECT_EQ(changedCells(*row<TradeRow>("T")), (Texts{"Amount", "GrossPL"}));
    // An identical row changes no cell of T, so no trade event follows, though the account and the
    // summary are announced again.
    put<TradeRow>(buy("T", 1.2, 5000));
    EXPECT_EQ(heard(), (Texts{"~account A", "~summary 1"}));

    remove<TradeRow>("U");
    EXPECT_EQ(heard(), (Texts{"~account B", "~summary 1", "-trade U"}));
    // The summary goes with its last trade, after one more update.
    remove<TradeRow>("T");
    EXPECT_EQ(heard(), (Texts{"~account A", "~summary 1", "-summary 1", "-trade T"}));
}

TEST_F(TradeProfit, ATradeThatMovesLeavesItsOldAccountAndSummaryAndTheirTicks) {
    manager->instruments().add(currencyPair("2", "GBP/USD"));
    tick("2", 1.5010, 1.5012);
    put<TradeRow>(buy("T", 1.2));
    heard();

    TradeData moved = buy("T", 1.5);
    moved.accountID = "B";
    moved.offerID = "2";
    put<TradeRow>(moved);
    EXPECT_EQ(heard(),
              (Texts{"~account A", "~account B", "~summary 1", "-summary 1", "+summary 2", "~trade T"}));
    expectFigures("T", 1.5010, 10, 10);
    tick("1", 1.3, 1.3);
    EXPECT_EQ(heard(), Texts{"~offer 1"});
}

TEST_F(TradeProfit, GoesOnWhenAnInstrumentIsRenamedOrSharesItsName) {
    manager->instruments().add(currencyPair("2", "EUR/USD"));
    // Trades must find their offer by ID: going by name, T would be priced from offer 2, now the
    // one called EUR/USD.
    manager->instruments().add(currencyPair("1", "EURO/USD"));
    TradeData twin = buy("U", 1.2);
    twin.offerID = "2";
    put<TradeRow>(buy("T", 1.2));
    put<TradeRow>(twin);

    tick("1", 1.2001, 1.3);
    tick("2", 1.2002, 1.3);
    expectFigures("T", 1.2001, 1, 1);
    expectFigures("U", 1.2002, 2, 2);
}

TEST_F(TradeProfit, RowsThatCameBeforeTheirInstrumentJoinInWhenTheOfferIsStored) {
    TradeData early = buy("T", 1.5);
    early.offerID = "2";
    // T arrives twice but must count once, so the summary below shows 10 and not 20. The removed
    // row must not come back when offer 2 is stored.
    for (const char* id : {"gone", "T", "T"}) {
        early.tradeID = id;
        put<TradeRow>(early);
    }
    remove<TradeRow>("gone");
    put<OrderRow>({.orderID = "E",
                   .rate = 1.6,
                   .tradeID = "U",
                   .offerID = "2",
                   .buySell = "B",
                   .type = "LE",
                   .status = "W",
                   .workingIndicator = true});
    put<TradeRow>(buy("U", 1.2));
    // L is put last, with rate 9, yet U ends with E's limit of 1.6 once the offer of E exists.
    put<OrderRow>(
        {.orderID = "L", .rate = 9, .tradeID = "U", .type = "L", .status = "W", .workingIndicator = true});
    heard();

    manager->instruments().add(currencyPair("2", "GBP/USD"));
    tick("2", 1.5010, 1.5012);
    EXPECT_EQ(heard(), (Texts{"+summary 2", "~account A", "~summary 2", "~trade T", "+offer 2"}));
    EXPECT_NEAR(row<SummariesRow>("2")->getGrossPL(), 10, kTolerance);
    EXPECT_EQ(row<TradeRow>("U")->getLimit(), 1.6);
}

TEST_F(TradeProfit, AnInstrumentUpdateDoesNotWipeThePrices) {
    put<TradeRow>(buy("T", 1.2));
    // The mask has a bit set for each unchanged field, so clearing one bit leaves the trading
    // status as the sole change.
    const InstrumentRecord update{
        .offerID = "1", .tradingStatus = "C", .unchangedMask = ~std::uint32_t{unchanged::kTradingStatus}};
    const auto offer = OfferRowFactory::createRowForInstrument({.offerID = "1"}, true, update);
    offer->invalidate(OfferRow::kColumnsOf<&OfferData::bid, &OfferData::ask>);
    session->push({{QmkUpdateType::UPDATE, QmkTableType::OFFERS, offer}});

    EXPECT_EQ(changedCells(*row<OfferRow>("1")), Texts{"TradingStatus"});
    EXPECT_TRUE(row<OfferRow>("1")->isBidValid());
    expectFigures("T", 1.2050, 50, 50);
}

TEST_F(TradeProfit, NobodySeesAFigureFallToZeroWhileRowsAreResent) {
    const OrderData stop{
        .orderID = "S", .rate = 1.1, .tradeID = "T", .type = "S", .status = "W", .workingIndicator = true};
    const OrderData entry{
        .orderID = "E", .requestID = "R", .type = "LE", .status = "W", .workingIndicator = true};
    // Tied to the entry order by request ID R, which is how E gets a stop; S is tied to T by its
    // trade ID.
    const OrderData entryStop{.orderID = "ES", .requestID = "R", .rate = 1.1, .type = "S"};
    const auto resendAll = [&](int round) {
        tick("1", 1.2050 + 0.0001 * (round % 2), 1.21);
        // The account and trade sent here carry no computed figures, so a plain overwrite would
        // show zeros until the next calculation.
        put<AccountRow>({.accountID = "A", .balance = 1000});
        put<TradeRow>(buy("T", 1.2));
        for (const OrderData& order : {stop, entry, entryStop}) put<OrderRow>(order);
        heard();
    };
    const auto expectNoZero = [&] {
        const auto trade = row<TradeRow>("T");
        const auto account = row<AccountRow>("A");
        EXPECT_THAT(
            (std::vector{trade->getPL(), trade->getGrossPL(), trade->getClose(), trade->getStop(),
                         account->getGrossPL(), account->getEquity(), row<OfferRow>("1")->getPipCost(),
                         row<OrderRow>("E")->getStop(), row<SummariesRow>("1")->getNetPL()}),
            testing::Each(testing::Gt(0)));
    };
    // The first pass comes before anyone looks, because expectNoZero dereferences the rows and
    // they must exist by then.
    resendAll(0);
    onEvent = [&](const std::string&, IQmkRow*) { expectNoZero(); };

    std::atomic<int> reads = 0;
    // Declared after what it captures, so it is stopped and joined before those locals go.
    const std::jthread reader([&](const std::stop_token& stopToken) {
        for (; !stopToken.stop_requested(); ++reads) expectNoZero();
    });
    // Without this wait the rounds could be over before the reader's first look.
    ASSERT_TRUE(eventually([&] { return reads > 0; }));
    for (int round = 0; round < 1000 && !HasFailure(); ++round) resendAll(round);
}

}  // namespace
}  // namespace quillmark::test
