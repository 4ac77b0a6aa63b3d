#include "requests/ResponseFactory.h"

#include <utility>

#include "common/Messages.h"
#include "common/Text.h"
#include "wire/GroupReading.h"
#include "wire/TextMessage.h"

namespace quillmark {
namespace {

using Code = NyrCommandCode;
using Type = QmkResponseType;

// The codes without a name are variants that the protocol has but no request of ours uses.
constexpr std::pair<Code, Type> kResponseTypes[] = {
    {Code::Accounts, Type::ACCOUNTS_TABLE},
    {Code::Offers, Type::OFFERS_TABLE},
    {Code::Orders, Type::ORDERS_TABLE},
    {Code{45}, Type::ORDERS_TABLE},
    {Code::Trades, Type::TRADES_TABLE},
    {Code::TradesOfAccount, Type::TRADES_TABLE},
    {Code{43}, Type::TRADES_TABLE},
    {Code::ClosedTrades, Type::CLOSED_TRADES_TABLE},
    {Code::ClosedTradesOfAccount, Type::CLOSED_TRADES_TABLE},
    {Code{69}, Type::CLOSED_TRADES_TABLE},
    {Code::Messages, Type::MESSAGES_TABLE},
    {Code::CreateOrder, Type::CREATE_ORDER},
    {Code::SystemProperties, Type::SYSTEM_PROPERTIES},
    {Code::DeleteOrder, Type::COMMAND},
    {Code::EditOrder, Type::COMMAND},
    {Code::SubscriptionStatus, Type::COMMAND},
    {Code::ContingencyGroup, Type::COMMAND},
    {Code::MarginRequirements, Type::MARGIN_REQUIREMENTS},
    {Code{143}, Type::MARGIN_REQUIREMENTS},
    {Code{144}, Type::MARGIN_REQUIREMENTS},
    {Code::LastOrderUpdate, Type::LAST_ORDER_UPDATE},
};

// Every tick comes this way, so the wire object stays on the stack and hands its text over.
template <class Message>
QmkRef<Response> readTextUpdate(const wiremsg::IFieldGroup& message, std::string_view type) {
    Message update;
    if (!update.fromFieldGroup(message)) return nullptr;
    return qmkMake<Response>(Type::TABLES_UPDATES, std::string(), update.takeText(), type);
}

QmkRef<Response> readLevel2Update(const wiremsg::IFieldGroup& message) {
    auto snapshot = qmkShare(new CLevel2MarketDataSnapshot);
    if (!snapshot->fromFieldGroup(message)) return nullptr;
    return qmkMake<Level2MarketDataSnapshotResponse>(std::move(snapshot));
}

}  // namespace

QmkResponseType toResponseType(NyrCommandCode code) {
    for (const auto& [known, type] : kResponseTypes) {
        if (known == code) return type;
    }
    return Type::UNKNOWN;
}

bool checkResponseResult(std::string_view text, std::string& error) {
    if (text.starts_with('0')) return true;
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (line.find(';') == std::string_view::npos) {
        error = formatUnparsableResponse();
    } else {
        takeUntil(line, ';');  // The result code.
        error = takeUntil(line, ';');
    }
    return false;
}

QmkRef<Response> createResponseFromMessage(const wiremsg::IFieldGroup& message) {
    const std::string_view type = readText(message, tag::kMsgType);
    // The constants, not `type`, which lives only as long as the message.
    if (type == msgType::kUpdate) return readTextUpdate<CNyrMessage>(message, msgType::kUpdate);
    if (type == msgType::kRtmpMessage) return readTextUpdate<CRTMPXmlMessage>(message, msgType::kRtmpMessage);
    if (type == msgType::kLevel2Snapshot) return readLevel2Update(message);
    return nullptr;
}

}  // namespace quillmark
