/*
 * Pins which wire cell feeds each column of the live tables. Rows hold their own cell numbers, so
 * an expected "Balance=4" states that the balance comes from cell 4. expectOnEveryPath sends the
 * same row through a table reader, an update reader and a live table, and all three must give one
 * text. Dates, flags and other cells whose plain number would prove nothing are replaced by
 * special texts.
 */
#include "protocols/ProtocolFixture.h"

namespace quillmark::test {
namespace {

using Factory = IQmkResponseReaderFactory;
using Updates = IQmkTablesUpdatesReader;

// As dates, 40973 and 40974.
const std::string kMarch5 = "03052012000000";
// Three digits longer than kMarch5, so times of both lengths are covered.
const std::string kMarch6 = "03062012000000000";

class TableCells : public ProtocolFixture {
protected:
    // The instrument gets ID 0 and the name "9" from its own cells, which lets an offer row with 0
    // in its first cell find it.
    TableCells() { load(Code::Instruments, "INSTRMT;\n" + numberedRow(45)); }

    /// `row` must read alike from a reply, from an update and from the live table that a reply has filled.
    template <class Table, class Reader, class Row>
    void expectOnEveryPath(Type type, const std::string& name, Reader* (Factory::*create)(IQmkResponse*),
                           Row* (Updates::*getRow)(int), const std::string& row,
                           const std::string& expected) {
        // The blank line after the header and the one after the row must not count as rows, hence
        // the size of 1 below.
        const auto reply = responseOf(type, name + ";1;\n\n" + row + '\n');
        const auto reader = read(create, reply);
        ASSERT_EQ(reader->size(), 1);
        EXPECT_EQ(reader->getType(), Table::kType);
        EXPECT_EQ(describe(*qmkAdopt(reader->getRow(0))), expected);

        // Table 0 is the first table named in the update, and row 0 the first row for it.
        const auto updates = readUpdate(name + ";I;" + row);
        ASSERT_EQ(updates->getUpdateTable(0), Table::kType);
        EXPECT_EQ(describe(*qmkAdopt((*updates.*getRow)(0))), expected);

        ASSERT_TRUE(factory->fillTable(*reply));
        ASSERT_EQ(manager.table<Table>()->size(), 1);
        const auto stored = qmkAdopt(manager.table<Table>()->getRow(0));
        // A live row goes on past the columns the server fills, so describe stops at
        // kServerColumns and the full width is checked on its own.
        EXPECT_EQ(describe(*stored, Table::Row::Layout::kServerColumns), expected);
        EXPECT_EQ(qmkAdopt(stored->getColumns())->size(), Table::Row::Columns::kSize);
    }
};

TEST_F(TableCells, OffersJoinedWithTheirInstrument) {
    // Bid is the sent 105.5 plus 15 and Ask is 206.5 plus 16. The offer row ends at cell 19, so
    // values such as InstrumentType=21 and ValueDate=40 can come only from the instrument joined
    // to it.
    expectOnEveryPath<OffersTable>(
        Type::OFFERS_TABLE, "OFFER", &Factory::createOffersTableReader, &Updates::getOfferRow,
        numberedRow(20, {{4, kMarch5}, {5, "105.5"}, {6, "206.5"}}),
        "OfferID=0 Instrument=9 QuoteID=1 Bid=120.5 Ask=222.5 Low=16 High=15 Volume=17 Time=40973 "
        "BidTradable=13 AskTradable=14 SellInterest=5 BuyInterest=4 ContractCurrency=10 Digits=12 "
        "PointSize=13 SubscriptionStatus=18 InstrumentType=21 ContractMultiplier=25 TradingStatus=33 "
        "ValueDate=40");
}

TEST_F(TableCells, Accounts) {
    // Cell 40 reaches MaintenanceFlag as a boolean, so "Yes" prints as 1. The row is far longer
    // than the last cell used, and the surplus does no harm.
    expectOnEveryPath<AccountsTable>(
        Type::ACCOUNTS_TABLE, "ACCT", &Factory::createAccountsTableReader, &Updates::getAccountRow,
        numberedRow(200, {{14, kMarch5}, {40, "Yes"}}),
        "AccountID=0 AccountName=7 AccountKind=13 Balance=4 NonTradeEquity=17 M2MEquity=16 UsedMargin=5 "
        "UsedMargin3=15 MarginCallFlag=6 LastMarginCallDate=40973 MaintenanceType=34 AmountLimit=37 "
        "BaseUnitSize=39 MaintenanceFlag=1 ManagerAccountID=12 LevarageProfileID=45");
}

TEST_F(TableCells, Orders) {
    const auto expectFlags = [&](const std::string& net, const std::string& working) {
        // Only a capital "Y" counts as set; "y" and an empty cell both print 0.
        const auto digit = [](const std::string& flag) { return flag == "Y" ? '1' : '0'; };
        std::ostringstream expected;
        expected << "OrderID=0 RequestID=2 Rate=7 ExecutionRate=41 RateMin=47 RateMax=49 TradeID=9 "
                    "AccountID=10 AccountName=11 OfferID=12 NetQuantity="
                 << digit(net)
                 << " BuySell=13 Stage=15 Type=32 Status=33 StatusTime=40973 Amount=14 Lifetime=6 "
                    "AtMarket=25 TrailStep=27 TrailRate=28 TimeInForce=29 AccountKind=26 RequestTXT=3 "
                    "ContingentOrderID=45 ContingencyType=53 PrimaryID=54 OriginAmount=38 FilledAmount=39 "
                    "WorkingIndicator="
                 << digit(working) << " PegType=51 PegOffset=46 ExpireDate=40974 ValueDate=56 Parties=58";
        // Both calls use order 0 on the same manager, so the second fill must not leave two rows
        // behind. The two dates differ to tell StatusTime from ExpireDate.
        expectOnEveryPath<OrdersTable>(
            Type::ORDERS_TABLE, "ORDER", &Factory::createOrdersTableReader, &Updates::getOrderRow,
            numberedRow(62, {{4, kMarch5}, {43, working}, {52, net}, {55, kMarch6}}), expected.str());
    };
    // Each flag is set in one call and clear in the other, so swapped cells would show.
    expectFlags("Y", "y");
    expectFlags("", "Y");
}

TEST_F(TableCells, Trades) {
    // UsedMargin drops the fraction: 20.9 becomes 20 and is not rounded to 21.
    expectOnEveryPath<TradesTable>(
        Type::TRADES_TABLE, "TRADE", &Factory::createTradesTableReader, &Updates::getTradeRow,
        numberedRow(35, {{9, kMarch5}, {20, "20.9"}}),
        "TradeID=0 AccountID=4 AccountName=5 AccountKind=21 OfferID=6 Amount=13 BuySell=12 OpenRate=10 "
        "OpenTime=40973 OpenQuoteID=11 OpenOrderID=22 OpenOrderReqID=23 OpenOrderRequestTXT=24 Commission=8 "
        "RolloverInterest=7 TradeIDOrigin=27 UsedMargin=20 ValueDate=28 Parties=32");
}

TEST_F(TableCells, ClosedTrades) {
    // Opening and closing get different days, 40973 and 40974, so a mix-up of cells 10 and 11
    // would show.
    expectOnEveryPath<ClosedTradesTable>(
        Type::CLOSED_TRADES_TABLE, "CLSDTRADE", &Factory::createClosedTradesTableReader,
        &Updates::getClosedTradeRow, numberedRow(40, {{10, kMarch5}, {11, kMarch6}}),
        "TradeID=0 AccountID=4 AccountName=5 AccountKind=24 OfferID=6 Amount=17 BuySell=16 GrossPL=9 "
        "Commission=8 RolloverInterest=7 OpenRate=12 OpenQuoteID=13 OpenTime=40973 OpenOrderID=25 "
        "OpenOrderReqID=26 OpenOrderRequestTXT=27 OpenOrderParties=36 CloseRate=14 CloseQuoteID=15 "
        "CloseTime=40974 CloseOrderID=28 CloseOrderReqID=29 CloseOrderRequestTXT=30 CloseOrderParties=37 "
        "TradeIDOrigin=32 TradeIDRemain=35 ValueDate=33");
}

TEST_F(TableCells, MessagesWhoseTextCannotBeDecoded) {
    // A text that cannot be decoded is kept whole, tags included, and the HTML flag stays 0.
    expectOnEveryPath<MessagesTable>(
        Type::MESSAGES_TABLE, "MAIL", &Factory::createMessagesTableReader, &Updates::getMessageRow,
        numberedRow(10, {{3, kMarch5}, {7, "<BASE64-DATA>x</BASE64-DATA>"}}),
        "MsgID=0 Time=40973 From=4 Type=5 Feature=6 Text=<BASE64-DATA>x</BASE64-DATA> Subject=8 "
        "HTMLFragmentFlag=0");
}

TEST_F(TableCells, MessageTextsAreDecodedExceptInTheTableReader) {
    // Seven cells come before the text, which puts it in cell 7. The remaining cells of a message
    // are missing here, and the row is still read.
    const std::string row = "M1;;;;;;;<HTML-DATA>hi</HTML-DATA>;\n";
    const auto reply = responseOf(Type::MESSAGES_TABLE, "MAIL;\n" + row);
    const auto textOf = [](IQmkMessageRow* handedOut) {
        const auto message = qmkAdopt(handedOut);
        return std::pair(std::string(message->getText()), message->getHTMLFragmentFlag());
    };
    // Decoding strips the tags and sets the HTML flag together, so the two are compared as a pair.
    const std::pair<std::string, bool> asSent{"<HTML-DATA>hi</HTML-DATA>", false};
    const std::pair<std::string, bool> decoded{"hi", true};
    factory->fillTable(*reply);

    EXPECT_EQ(textOf(read(&Factory::createMessagesTableReader, reply)->getRow(0)), asSent);
    EXPECT_EQ(textOf(readUpdate("MAIL;I;" + row)->getMessageRow(0)), decoded);
    EXPECT_EQ(textOf(manager.table<MessagesTable>()->getRow(0)), decoded);
}

TEST_F(TableCells, InstrumentFieldsThatNoOfferShows) {
    // The lookup uses "9" because the name stands in cell 9 of the numbered row.
    const InstrumentRecordPtr record = instruments.findRecordByName("9");
    ASSERT_TRUE(record);
    EXPECT_EQ(std::tie(record->column23, record->permissionList, record->column38),
              std::tuple("23", "26", "38"));
    EXPECT_EQ(std::tie(record->column27, record->column28, record->column29, record->column30),
              std::tuple(27, 28, 29, 30));
    // The larger limit comes first in the row: cell 31 is the maximum and 32 the minimum.
    EXPECT_EQ(std::tie(record->maxQuantity, record->minQuantity, record->lotSize), std::tuple(31, 32, 36));
}

}  // namespace
}  // namespace quillmark::test
