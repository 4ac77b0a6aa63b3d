/*
 * Checks the summary row that the tables keep for an offer with open trades, both its figures and
 * the cells marked as changed. The fixture's onEvent hook copies the figures while the event is
 * being delivered, so they must be right by then and not just afterwards.
 */
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

using Summary = TablesFixture;

TEST_F(Summary, AgreesWithTheOpenTradesInEveryEvent) {
    // SellNetPL, SellAmountK, SellAvgOpen, BuyClose, SellClose, BuyAvgOpen, BuyAmountK, BuyNetPL, AmountK,
    // GrossPL and NetPL: the columns from the fourth on.
    std::vector<double> shown;
    onEvent = [&](const std::string&, IQmkRow* announced) {
        if (announced->getTableType() != QmkTableType::SUMMARY) return;
        shown.clear();
        // getCell() gives null past the last column, which ends the loop.
        for (int column = 3; const void* cell = announced->getCell(column); ++column) {
            shown.push_back(*static_cast<const double*>(cell));
        }
    };
    const auto figures = [](const std::vector<double>& expected) {
        return Pointwise(DoubleNear(kTolerance), expected);
    };
    tick("1", 1.21, 1.22);

    TradeData first = buy("T", 1.2);
    first.commission = 3;
    first.rolloverInterest = 1;
    put<TradeRow>(first);
    // The buy of 10000 closes at the bid: (1.21 - 1.2) * 10000 = 100, and 100 - 3 + 1 = 98 net.
    EXPECT_THAT(shown, figures({0, 0, 0, 0, 1.21, 1.2, 10, 100, 10, 100, 98}));
    EXPECT_STREQ(row<SummariesRow>("1")->getInstrument(), "EUR/USD");
    EXPECT_EQ(row<SummariesRow>("1")->getDefaultSortOrder(), 1);

    TradeData second = buy("U", 1.3, 25500);
    second.commission = 5;
    put<TradeRow>(second);
    // The average open is the plain mean of 1.2 and 1.3, not weighted by amount, and 35500 shows
    // as 35.
    EXPECT_THAT(shown, figures({0, 0, 0, 0, 1.21, 1.25, 35, -2195, 35, -2195, -2202}));

    // The same ID again replaces the buy U with a sell, so its share and its commission leave the
    // buys.
    put<TradeRow>(sell("U", 1.23, 5000));
    EXPECT_THAT(shown, figures({50, 5, 1.23, 1.22, 1.21, 1.2, 10, 100, 5, 150, 148}));

    remove<TradeRow>("T");
    EXPECT_THAT(shown, figures({50, 5, 1.23, 1.22, 0, 0, 0, 0, -5, 50, 50}));
}

TEST_F(Summary, MarksTheCellsThatAChangeMoved) {
    tick("1", 1.21, 1.22);
    put<TradeRow>(buy("T", 1.2));
    put<TradeRow>(buy("T", 1.2, 4000));
    // The open and close averages keep their values, so they are not marked.
    EXPECT_EQ(changedCells(*row<SummariesRow>("1")),
              (Texts{"DefaultSortOrder", "BuyAmountK", "BuyNetPL", "AmountK", "GrossPL", "NetPL"}));
}

}  // namespace
}  // namespace quillmark::test
