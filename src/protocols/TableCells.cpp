#include "protocols/TableCells.h"

#include <utility>

#include "protocols/MessageText.h"

namespace quillmark {
namespace {

/// A text that cannot be decoded stays as it was sent.
void parseMessageTextCell(std::string_view text, MessageData& message) {
    std::optional<MessageText> decoded = decodeMessageText(text);
    message.text = decoded ? std::move(decoded->text) : std::string(text);
    message.htmlFragmentFlag = decoded && decoded->isHtml;
}

}  // namespace

constexpr CellMap<OfferData> kOfferCells{
    {0, &OfferData::offerID},      {1, &OfferData::quoteID}, {4, asDate(&OfferData::time)},
    {5, &OfferData::rawBid},       {6, &OfferData::rawAsk},  {13, &OfferData::bidTradable},
    {14, &OfferData::askTradable}, {15, &OfferData::high},   {16, &OfferData::low},
    {17, &OfferData::volume},
};

constexpr CellMap<AccountData> kAccountCells{
    {0, &AccountData::accountID},        {4, &AccountData::balance},
    {5, &AccountData::usedMargin},       {6, &AccountData::marginCallFlag},
    {7, &AccountData::accountName},      {12, &AccountData::managerAccountID},
    {13, &AccountData::accountKind},     {14, asDate(&AccountData::lastMarginCallDate)},
    {15, &AccountData::usedMargin3},     {16, &AccountData::m2mEquity},
    {17, &AccountData::nonTradeEquity},  {34, &AccountData::maintenanceType},
    {37, &AccountData::amountLimit},     {39, &AccountData::baseUnitSize},
    {40, &AccountData::maintenanceFlag}, {45, &AccountData::levarageProfileID},
};

constexpr CellMap<OrderData> kOrderCells{
    {0, &OrderData::orderID},
    {2, &OrderData::requestID},
    {3, &OrderData::requestTXT},
    {4, asDate(&OrderData::statusTime)},
    {6, &OrderData::lifetime},
    {7, &OrderData::rate},
    {9, &OrderData::tradeID},
    {10, &OrderData::accountID},
    {11, &OrderData::accountName},
    {12, &OrderData::offerID},
    {13, &OrderData::buySell},
    {14, &OrderData::amount},
    {15, &OrderData::stage},
    {25, &OrderData::atMarket},
    {26, &OrderData::accountKind},
    {27, &OrderData::trailStep},
    {28, &OrderData::trailRate},
    {29, &OrderData::timeInForce},
    {32, &OrderData::type},
    {33, &OrderData::status},
    {38, &OrderData::originAmount},
    {39, &OrderData::filledAmount},
    {41, &OrderData::executionRate},
    {43, &OrderData::workingIndicator},
    {45, &OrderData::contingentOrderID},
    {46, &OrderData::pegOffset},
    {47, &OrderData::rateMin},
    {49, &OrderData::rateMax},
    {51, &OrderData::pegType},
    {52, &OrderData::netQuantity},
    {53, &OrderData::contingencyType},
    {54, &OrderData::primaryID},
    {55, asDate(&OrderData::expireDate)},
    {56, &OrderData::valueDate},
    {58, &OrderData::parties},
};

constexpr CellMap<TradeData> kTradeCells{
    {0, &TradeData::tradeID},          {4, &TradeData::accountID},
    {5, &TradeData::accountName},      {6, &TradeData::offerID},
    {7, &TradeData::rolloverInterest}, {8, &TradeData::commission},
    {9, asDate(&TradeData::openTime)}, {10, &TradeData::openRate},
    {11, &TradeData::openQuoteID},     {12, &TradeData::buySell},
    {13, &TradeData::amount},          {20, &TradeData::usedMargin},
    {21, &TradeData::accountKind},     {22, &TradeData::openOrderID},
    {23, &TradeData::openOrderReqID},  {24, &TradeData::openOrderRequestTXT},
    {27, &TradeData::tradeIDOrigin},   {28, &TradeData::valueDate},
    {32, &TradeData::parties},
};

constexpr CellMap<ClosedTradeData> kClosedTradeCells{
    {0, &ClosedTradeData::tradeID},
    {4, &ClosedTradeData::accountID},
    {5, &ClosedTradeData::accountName},
    {6, &ClosedTradeData::offerID},
    {7, &ClosedTradeData::rolloverInterest},
    {8, &ClosedTradeData::commission},
    {9, &ClosedTradeData::grossPL},
    {10, asDate(&ClosedTradeData::openTime)},
    {11, asDate(&ClosedTradeData::closeTime)},
    {12, &ClosedTradeData::openRate},
    {13, &ClosedTradeData::openQuoteID},
    {14, &ClosedTradeData::closeRate},
    {15, &ClosedTradeData::closeQuoteID},
    {16, &ClosedTradeData::buySell},
    {17, &ClosedTradeData::amount},
    {24, &ClosedTradeData::accountKind},
    {25, &ClosedTradeData::openOrderID},
    {26, &ClosedTradeData::openOrderReqID},
    {27, &ClosedTradeData::openOrderRequestTXT},
    {28, &ClosedTradeData::closeOrderID},
    {29, &ClosedTradeData::closeOrderReqID},
    {30, &ClosedTradeData::closeOrderRequestTXT},
    {32, &ClosedTradeData::tradeIDOrigin},
    {33, &ClosedTradeData::valueDate},
    {35, &ClosedTradeData::tradeIDRemain},
    {36, &ClosedTradeData::openOrderParties},
    {37, &ClosedTradeData::closeOrderParties},
};

constexpr CellMap<MessageData> kMessageCells{
    {0, &MessageData::msgID},   {3, asDate(&MessageData::time)}, {4, &MessageData::from},
    {5, &MessageData::type},    {6, &MessageData::feature},      {7, &MessageData::text},
    {8, &MessageData::subject},
};

constexpr CellMap<MessageData> kDecodedMessageCells = kMessageCells.with({7, &parseMessageTextCell});

constexpr CellMap<AccountPropertiesData> kAccountPropertiesCells{
    {0, &AccountPropertiesData::leverageProfileID}, {1, &AccountPropertiesData::offerID},
    {2, &AccountPropertiesData::firstMargin},       {3, &AccountPropertiesData::secondMargin},
    {4, &AccountPropertiesData::thirdMargin},
};

constexpr CellMap<InstrumentRecord> kInstrumentCells{
    {0, &InstrumentRecord::offerID, unchanged::kOfferID},
    {4, &InstrumentRecord::buyInterest, unchanged::kBuyInterest},
    {5, &InstrumentRecord::sellInterest, unchanged::kSellInterest},
    {9, &InstrumentRecord::symbol, unchanged::kSymbol},
    {10, &InstrumentRecord::contractCurrency, unchanged::kContractCurrency},
    {12, &InstrumentRecord::precision, unchanged::kPrecision},
    {13, &InstrumentRecord::pointSize, unchanged::kPointSize},
    {15, &InstrumentRecord::sellAdj, unchanged::kSellAdj},
    {16, &InstrumentRecord::buyAdj, unchanged::kBuyAdj},
    {18, &InstrumentRecord::subscriptionStatus, unchanged::kSubscriptionStatus},
    {21, &InstrumentRecord::instrumentType, unchanged::kInstrumentType},
    {23, &InstrumentRecord::column23, unchanged::kColumn23},
    {25, &InstrumentRecord::contractMultiplier, unchanged::kContractMultiplier},
    {26, &InstrumentRecord::permissionList, unchanged::kPermissionList},
    {27, &InstrumentRecord::column27, unchanged::kColumn27},
    {28, &InstrumentRecord::column28, unchanged::kColumn28},
    {29, &InstrumentRecord::column29, unchanged::kColumn29},
    {30, &InstrumentRecord::column30, unchanged::kColumn30},
    {31, &InstrumentRecord::maxQuantity, unchanged::kMaxQuantity},
    {32, &InstrumentRecord::minQuantity, unchanged::kMinQuantity},
    {33, &InstrumentRecord::tradingStatus, unchanged::kTradingStatus},
    {36, &InstrumentRecord::lotSize, unchanged::kLotSize},
    {38, &InstrumentRecord::column38, unchanged::kColumn38},
    {40, &InstrumentRecord::valueDate, unchanged::kValueDate},
};

}  // namespace quillmark
