/*
 * Checks the figures that an account's row derives from the server's columns and from the open
 * trades, and the events that announce them. Ticks and rows go in through the fixture's helpers,
 * and heard() returns the events since its last call, so an expectation covers just the steps
 * before it.
 */
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using AccountFigures = TablesFixture;

TEST_F(AccountFigures, FollowTheServersColumnsAndTheTradesThatCameFirst) {
    AccountData sent{
        .accountID = "A", .balance = 1000, .nonTradeEquity = 50, .m2mEquity = 900, .usedMargin = 200};
    tick("1", 1.2005, 1.2005);
    put<TradeRow>(buy("T", 1.2));
    heard();

    put<AccountRow>(sent);
    EXPECT_EQ(heard(), Texts{"+account A"});
    const auto account = row<AccountRow>("A");
    EXPECT_NEAR(account->getGrossPL(), 5, kTolerance);
    EXPECT_NEAR(account->getEquity(), 1005, kTolerance);
    EXPECT_NEAR(account->getUsableMargin(), 805, kTolerance);
    EXPECT_NEAR(account->getDayPL(), 55, kTolerance);

    // An identical row changes no cell and so raises no event.
    put<AccountRow>(sent);
    EXPECT_EQ(heard(), Texts{});
    sent.usedMargin = 300;
    put<AccountRow>(sent);
    EXPECT_EQ(heard(), Texts{"~account A"});
    EXPECT_EQ(changedCells(*row<AccountRow>("A")), (Texts{"UsedMargin", "UsableMargin"}));
}

TEST_F(AccountFigures, PassThroughZeroSurviveAnAbsurdPriceAndEndAtExactlyZero) {
    const auto profit = [&] { return row<AccountRow>("A")->getGrossPL(); };
    put<AccountRow>({.accountID = "A", .balance = 1000.1});
    put<TradeRow>(buy("T", 1.2));
    put<TradeRow>(sell("U", 1.2));
    tick("1", 1.2005, 1.2005);
    EXPECT_EQ(profit(), 0);
    tick("1", 1.2006, 1.2005);
    EXPECT_NEAR(profit(), 1, kTolerance);

    // Next to 1e200 a double has no digits left for the sell's -5, so a total kept by adding
    // differences would not come back to 7 - 5 = 2.
    tick("1", 1e200, 1.2005);
    tick("1", 1.2007, 1.2005);
    EXPECT_NEAR(profit(), 2, kTolerance);

    remove<TradeRow>("T");
    remove<TradeRow>("U");
    EXPECT_EQ(profit(), 0);
    EXPECT_EQ(row<AccountRow>("A")->getEquity(), 1000.1);
}

}  // namespace
}  // namespace quillmark::test
