#include "wire/CTradingSessionStatus.h"

#include "wire/FixTime.h"
#include "wire/GroupReading.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

CCurrency readInstrument(const wiremsg::IFieldGroup& group) {
    return {.symbol = std::string(readText(group, tag::kSymbol)),
            .currency = std::string(readText(group, tag::kCurrency)),
            .symbolId = group.getInt(tag::kSymbolId),
            .number = group.getInt(tag::kInstrumentNumber),
            .roundLot = readNumber(group, tag::kRoundLot)};
}

void addInstrument(GroupListWriter& list, const CCurrency& instrument) {
    const OwnedGroup group =
        list.newGroup({{tag::kSymbol, instrument.symbol}, {tag::kCurrency, instrument.currency}});
    group->setInt64(tag::kSymbolId, instrument.symbolId);
    group->setInt64(tag::kInstrumentNumber, instrument.number);
    group->setDouble(tag::kRoundLot, instrument.roundLot);
    list.add(*group);
}

void writeTime(wiremsg::IFieldGroup& message, tag::Tag field, double time) {
    if (time != 0) message.setString(field, formatFixTimestamp(time));
}

}  // namespace

OwnedGroup CTradingSessionStatus::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kTradingSessionStatus);
    message->setString(tag::kTradSesReqID, fields_.tradSesReqId);
    message->setString(tag::kTradingSessionID, fields_.tradingSessionId);
    message->setString(tag::kTradingSessionSubID, fields_.tradingSessionSubId);
    message->setInt64(tag::kTradSesMode, fields_.mode);
    message->setInt64(tag::kTradSesStatus, kOpen);
    message->setString(tag::kTradSesStatusRejReason, fields_.rejectReason);
    writeTime(*message, tag::kTradSesStartTime, fields_.startTime);
    writeTime(*message, tag::kTradSesOpenTime, fields_.openTime);
    writeTime(*message, tag::kTradSesCloseTime, fields_.closeTime);
    message->setString(tag::kText, fields_.text);
    message->setInt64(tag::kStatusNumber, fields_.number);
    writeTime(*message, tag::kTransactTime, fields_.transactTime);

    GroupListWriter instruments(session);
    for (const CCurrency& instrument : fields_.instruments) addInstrument(instruments, instrument);
    instruments.writeTo(*message, tag::kNoRelatedSym);

    GroupListWriter values(session);
    for (const auto& [name, value] : fields_.values) values.addNamedValue(name, value);
    values.writeTo(*message, tag::kNamedValues);
    return message;
}

bool CTradingSessionStatus::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    fields_ = {};
    fields_.tradSesReqId = readText(message, tag::kTradSesReqID);
    fields_.tradingSessionId = readText(message, tag::kTradingSessionID);
    fields_.tradingSessionSubId = readText(message, tag::kTradingSessionSubID);
    fields_.mode = message.getInt(tag::kTradSesMode);
    fields_.rejectReason = readText(message, tag::kTradSesStatusRejReason);
    fields_.startTime = parseFixTimestamp(message.getString(tag::kTradSesStartTime));
    fields_.openTime = parseFixTimestamp(message.getString(tag::kTradSesOpenTime));
    fields_.closeTime = parseFixTimestamp(message.getString(tag::kTradSesCloseTime));
    fields_.text = readText(message, tag::kText);
    fields_.number = message.getInt(tag::kStatusNumber);
    fields_.transactTime = parseFixTimestamp(message.getString(tag::kTransactTime));
    for (const auto& group : Groups(message, tag::kNoRelatedSym))
        fields_.instruments.add(readInstrument(group));
    for (const auto& group : Groups(message, tag::kNamedValues)) {
        fields_.values.add(readText(group, tag::kName), readText(group, tag::kValue));
    }
    return true;
}

}  // namespace quillmark
