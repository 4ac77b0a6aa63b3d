/*
 * Checks how orders show up on the rows they belong to. An order that names a trade sets that
 * trade's Stop or Limit, picked by the first letter of its type; one that shares a request with a
 * waiting entry order shows on that order instead. The tests push rows through the fixture and
 * read them back, so the order of the pushes decides the result.
 */
#include "tables/TablesFixture.h"

namespace quillmark::test {
namespace {

using StopsAndLimits = TablesFixture;

/// A working, waiting order for trade T.
OrderData waiting(std::string id, std::string type, double rate, std::string buySell = "B") {
    return {.orderID = std::move(id),
            .requestID = "R",
            .rate = rate,
            .tradeID = "T",
            .offerID = "1",
            .buySell = std::move(buySell),
            .type = std::move(type),
            .status = "W",
            .workingIndicator = true};
}

/// An order that will work once the entry order of request R is filled.
OrderData attached(std::string id, std::string type, double rate, int trailStep = 0) {
    return {.orderID = std::move(id),
            .requestID = "R",
            .rate = rate,
            .type = std::move(type),
            .trailStep = trailStep};
}

TEST_F(StopsAndLimits, ATradeShowsItsLastStoredOrdersWithoutAnEventOfItsOwn) {
    put<OrderRow>(waiting("S1", "S", 1.19));
    double stopWhenAdded = 0;
    // The stop is read inside the event for the new trade, so it has to be in place before
    // listeners hear of the trade.
    onEvent = [&](const std::string& event, IQmkRow* added) {
        if (event == "+trade T") stopWhenAdded = static_cast<TradeRow*>(added)->getStop();
    };
    put<TradeRow>(buy("T", 1.2));
    EXPECT_EQ(stopWhenAdded, 1.19);
    const auto trade = row<TradeRow>("T");
    heard();

    put<OrderRow>(waiting("L", "L", 1.3));
    put<OrderRow>(waiting("S2", "S", 1.18));
    EXPECT_EQ(trade->getStop(), 1.18);
    // Storing S1 again puts it behind S2, so its 1.17 wins; removing it brings back 1.18, and
    // removing S2 as well leaves 0.
    put<OrderRow>(waiting("S1", "S", 1.17));
    EXPECT_EQ(trade->getStop(), 1.17);
    remove<OrderRow>("S1");
    EXPECT_EQ(trade->getStop(), 1.18);
    remove<OrderRow>("S2");
    EXPECT_EQ(trade->getStop(), 0);

    EXPECT_EQ(trade->getLimit(), 1.3);
    EXPECT_EQ(changedCells(*trade), (Texts{"Stop", "Limit"}));
    EXPECT_EQ(heard(), (Texts{"+order L", "+order S2", "~order S1", "-order S1", "-order S2"}));
}

TEST_F(StopsAndLimits, AnEntryOrderShowsTheTrailOfItsStopForAsLongAsItHasOne) {
    OrderData entry = waiting("E", "LE", 1.1);
    entry.trailStep = 7;
    put<OrderRow>(attached("S", "S", 1.05, 20));
    put<OrderRow>(entry);
    EXPECT_EQ(changedCells(*row<OrderRow>("E")), (Texts{"TrailStep", "Stop"}));
    put<OrderRow>(attached("L", "L", 1.25));
    put<OrderRow>(entry);
    const auto shown = row<OrderRow>("E");
    EXPECT_EQ(std::tuple(shown->getStop(), shown->getLimit(), shown->getTrailStep()),
              std::tuple(1.05, 1.25, 20));

    // The entry order falls back to its own trail of 7 and a stop of 0, while the limit stays.
    remove<OrderRow>("S");
    EXPECT_EQ(std::tuple(shown->getStop(), shown->getLimit(), shown->getTrailStep()),
              std::tuple(0.0, 1.25, 7));
    EXPECT_EQ(heard(), (Texts{"+order S", "+order E", "+order L", "-order S"}));
}

TEST_F(StopsAndLimits, AnEntryOrderSetsItsTradeWhenTheMarketReachesItsRate) {
    // A buy is judged by the ask and a sell by the bid, and equality counts as reached. In the
    // first eight cases the other price would give the opposite answer: a LE buy at 1.2 is reached
    // by ask 1.2, though the bid is 1.3. A contingency type other than 0 or a price of 0 rules the
    // order out.
    const struct {
        const char* type;
        const char* buySell;
        int contingencyType;
        double bid;
        double ask;
        bool reached;
    } cases[] = {
        {"LE", "B", 0, 1.3, 1.2, true},  {"LE", "B", 0, 1.1, 1.2001, false},
        {"SE", "B", 0, 1.1, 1.2, true},  {"SE", "B", 0, 1.3, 1.1999, false},
        {"LE", "S", 0, 1.2, 1.1, true},  {"LE", "S", 0, 1.1999, 1.3, false},
        {"SE", "S", 0, 1.2, 1.3, true},  {"SE", "S", 0, 1.2001, 1.1, false},
        {"LE", "B", 1, 1.2, 1.2, false}, {"LE", "B", 0, 1.2, 0, false},
    };
    put<TradeRow>(buy("T", 1.2));
    for (const auto& each : cases) {
        OrderData entry = waiting("E", each.type, 1.2, each.buySell);
        entry.contingencyType = each.contingencyType;
        put<OrderRow>(entry);
        // Stored last, this order puts 9 into the cell, so a 1.2 there after the tick comes from
        // the entry order.
        put<OrderRow>(waiting("later", std::string(1, each.type[0]), 9));
        tick("1", each.bid, each.ask);

        const auto trade = row<TradeRow>("T");
        EXPECT_EQ(each.type[0] == 'S' ? trade->getStop() : trade->getLimit(), each.reached ? 1.2 : 9)
            << "case " << &each - cases;
    }
}

TEST_F(StopsAndLimits, MovingAReachedEntryOrderMarksItsTradesCell) {
    tick("1", 1.1, 1.1);
    put<TradeRow>(buy("T", 1.2));
    put<OrderRow>(waiting("E", "LE", 1.2));
    put<OrderRow>(waiting("E", "LE", 1.25));
    EXPECT_THAT(changedCells(*row<TradeRow>("T")), testing::Contains("Limit"));
}

}  // namespace
}  // namespace quillmark::test
