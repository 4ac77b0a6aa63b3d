#include "rows/TableColumnCatalog.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark {
namespace {

/// Each column as its name, followed by a mark for any type but double: $ text, # int, @ date, ? bool.
std::string describe(const QmkRef<TableColumnCollection>& columns) {
    const char* const marks[] = {"# ", " ", "$ ", "@ ", "? "};
    std::string text;
    for (int i = 0; columns && i < columns->size(); ++i) {
        const auto column = qmkAdopt(columns->get(i));
        text.append(column->getID()).append(marks[static_cast<int>(column->getType())]);
    }
    return text;
}

TEST(TableColumnCatalog, ListsServerColumnsThenComputedOnes) {
    const struct {
        QmkTableType type;
        std::string server;
        std::string computed;
    } cases[] = {
        {QmkTableType::OFFERS,
         "OfferID$ Instrument$ QuoteID$ Bid Ask Low High Volume# Time@ BidTradable$ AskTradable$ "
         "SellInterest "
         "BuyInterest ContractCurrency$ Digits# PointSize SubscriptionStatus$ InstrumentType# "
         "ContractMultiplier# TradingStatus$ ValueDate$ ",
         "PipCost "},
        {QmkTableType::ACCOUNTS,
         "AccountID$ AccountName$ AccountKind$ Balance NonTradeEquity M2MEquity UsedMargin UsedMargin3 "
         "MarginCallFlag$ LastMarginCallDate@ MaintenanceType$ AmountLimit# BaseUnitSize# MaintenanceFlag? "
         "ManagerAccountID$ LevarageProfileID$ ",
         "Equity DayPL UsableMargin GrossPL "},
        {QmkTableType::ORDERS,
         "OrderID$ RequestID$ Rate ExecutionRate RateMin RateMax TradeID$ AccountID$ AccountName$ OfferID$ "
         "NetQuantity? BuySell$ Stage$ Type$ Status$ StatusTime@ Amount# Lifetime AtMarket TrailStep# "
         "TrailRate TimeInForce$ AccountKind$ RequestTXT$ ContingentOrderID$ ContingencyType# PrimaryID$ "
         "OriginAmount# FilledAmount# WorkingIndicator? PegType$ PegOffset ExpireDate@ ValueDate$ Parties$ ",
         "Stop Limit "},
        {QmkTableType::TRADES,
         "TradeID$ AccountID$ AccountName$ AccountKind$ OfferID$ Amount# BuySell$ OpenRate OpenTime@ "
         "OpenQuoteID$ OpenOrderID$ OpenOrderReqID$ OpenOrderRequestTXT$ Commission RolloverInterest "
         "TradeIDOrigin$ UsedMargin# ValueDate$ Parties$ ",
         "PL GrossPL Close Stop Limit "},
        {QmkTableType::CLOSED_TRADES,
         "TradeID$ AccountID$ AccountName$ AccountKind$ OfferID$ Amount# BuySell$ GrossPL Commission "
         "RolloverInterest OpenRate OpenQuoteID$ OpenTime@ OpenOrderID$ OpenOrderReqID$ OpenOrderRequestTXT$ "
         "OpenOrderParties$ CloseRate CloseQuoteID$ CloseTime@ CloseOrderID$ CloseOrderReqID$ "
         "CloseOrderRequestTXT$ CloseOrderParties$ TradeIDOrigin$ TradeIDRemain$ ValueDate$ "},
        {QmkTableType::MESSAGES, "MsgID$ Time@ From$ Type$ Feature$ Text$ Subject$ HTMLFragmentFlag? "},
        {QmkTableType::SUMMARY, "",
         "OfferID$ DefaultSortOrder# Instrument$ SellNetPL SellAmountK SellAvgOpen BuyClose SellClose "
         "BuyAvgOpen BuyAmountK BuyNetPL AmountK GrossPL NetPL "},
        {QmkTableType::UNKNOWN},
    };
    const auto catalog = TableColumnCatalog::getInstance();
    for (const auto& c : cases) {
        EXPECT_EQ(describe(catalog->getReaderColumns(c.type)), c.server);
        EXPECT_EQ(describe(catalog->getTableColumns(c.type)), c.server + c.computed);
    }
    EXPECT_FALSE(catalog->getReaderColumns(QmkTableType::SUMMARY));
}

TEST(TableColumnCatalog, ACatalogOutlivesTheRegistryAndRefusesBadLookups) {
    const auto columns = TableColumnCatalog::getInstance()->getTableColumns(QmkTableType::ACCOUNTS);
    TableColumnCatalog::destroyInstance();
    TableColumnCatalog::destroyInstance();
    EXPECT_EQ(qmkAdopt(columns->find("LevarageProfileID")), qmkAdopt(columns->get(15)));
    for (const char* name : {"accountid", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(columns->find(name));
    for (const int index : {-1, 20}) EXPECT_FALSE(columns->get(index));
    EXPECT_NE(TableColumnCatalog::getInstance()->getTableColumns(QmkTableType::ACCOUNTS), columns);
}

}  // namespace
}  // namespace quillmark
