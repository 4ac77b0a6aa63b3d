#include "wire/CMarketDataRequest.h"

#include <span>

#include "wire/FixTime.h"
#include "wire/GroupReading.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

constexpr int kFullRefresh = 0;

/// The entry types that one flag asks for.
struct FlagTypes {
    CMarketDataRequest::EntryFlag flag;
    std::string_view ofTicks;
    std::span<const std::string_view> ofCandles;
};

constexpr FlagTypes kFlagTypes[] = {
    {CMarketDataRequest::kBid, entryType::kBid, entryType::kBidCandle},
    {CMarketDataRequest::kAsk, entryType::kAsk, entryType::kAskCandle},
    {CMarketDataRequest::kHigh, entryType::kHigh, {&entryType::kHigh, 1}},
    {CMarketDataRequest::kLow, entryType::kLow, {&entryType::kLow, 1}},
};

void writeRangeEnd(wiremsg::IFieldGroup& message, tag::Tag dateTag, tag::Tag timeTag, double date) {
    if (date == 0) return;
    message.setString(dateTag, formatFixDate(date));
    message.setString(timeTag, formatFixTime(date));
}

}  // namespace

void CMarketDataRequest::addEntryType(std::string_view type) {
    for (const auto& [flag, ofTicks, ofCandles] : kFlagTypes) {
        if (type == ofTicks || std::find(ofCandles.begin(), ofCandles.end(), type) != ofCandles.end()) {
            fields_.entryFlags |= flag;
        }
    }
}

OwnedGroup CMarketDataRequest::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kMarketDataRequest);
    message->setString(tag::kMDReqID, fields_.mdReqId);
    message->setString(tag::kSubscriptionRequestType, subscriptionTypes()[fields_.subscriptionType]);
    message->setInt64(tag::kMarketDepth, fields_.marketDepth);
    message->setString(tag::kIncludeWeekends, fields_.includeWeekends ? "true" : "false");
    if (fields_.subscriptionType != kSnapshotOnly) message->setInt64(tag::kMDUpdateType, kFullRefresh);

    GroupListWriter tradingSessions(session);
    tradingSessions.add({{tag::kTradingSessionID, fields_.tradingSessionId},
                         {tag::kTradingSessionSubID, fields_.tradingSessionSubId}});
    tradingSessions.writeTo(*message, tag::kNoTradingSessions);

    if (fields_.subscriptionType != kUnsubscribe) writeSelection(session, *message);
    return message;
}

void CMarketDataRequest::writeSelection(const wiremsg::IUserSession& session,
                                        wiremsg::IFieldGroup& message) const {
    message.setString(tag::kTimeframeId, timeframeId_);
    writeEntryTypes(session, message);

    GroupListWriter symbols(session);
    for (const std::string& symbol : fields_.symbols) symbols.add({{tag::kSymbol, symbol}});
    symbols.writeTo(message, tag::kNoRelatedSym);

    message.setInt64(tag::kTimeframe, fields_.timeframe);
    writeRangeEnd(message, tag::kStartDate, tag::kStartTime, fields_.dateFrom);
    writeRangeEnd(message, tag::kEndDate, tag::kEndTime, fields_.dateTo);
    if (fields_.count > 0) message.setInt64(tag::kPriceCount, fields_.count);
    if (!replyMsgType_.empty()) message.setString(tag::kReplyMsgType, replyMsgType_);
}

void CMarketDataRequest::writeEntryTypes(const wiremsg::IUserSession& session,
                                         wiremsg::IFieldGroup& message) const {
    GroupListWriter types(session);
    for (const auto& [flag, ofTicks, ofCandles] : kFlagTypes) {
        if ((fields_.entryFlags & flag) == 0) continue;
        if (fields_.timeframe == kTickTimeframe) {
            types.add({{tag::kMDEntryType, ofTicks}});
        } else {
            for (const std::string_view type : ofCandles) types.add({{tag::kMDEntryType, type}});
        }
    }
    types.add({{tag::kMDEntryType, entryType::kAlwaysRequested}});
    types.writeTo(message, tag::kNoMDEntryTypes);
}

bool CMarketDataRequest::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    reset();
    setMDReqID(readText(message, tag::kMDReqID));
    setSubscriptionType(subscriptionTypes().indexOf(readText(message, tag::kSubscriptionRequestType)));
    setTimeframe(message.getInt(tag::kTimeframe));
    setDateFrom(parseFixDateTime(message.getString(tag::kStartDate), message.getString(tag::kStartTime)));
    setDateTo(parseFixDateTime(message.getString(tag::kEndDate), message.getString(tag::kEndTime)));
    readIfPresent(message, tag::kTimeframeId, timeframeId_);
    setCount(message.getInt(tag::kPriceCount));

    if (const Groups symbols(message, tag::kNoRelatedSym); symbols.isPresent()) {
        for (const auto& group : symbols) addSymbol(readText(group, tag::kSymbol));
        for (const auto& group : Groups(message, tag::kNoMDEntryTypes)) {
            addEntryType(readText(group, tag::kMDEntryType));
        }
    }

    const wiremsg::IFieldGroup* tradingSession = Groups(message, tag::kNoTradingSessions).first();
    if (!tradingSession) return false;
    setTradingSessionID(readText(*tradingSession, tag::kTradingSessionID));
    setTradingSessionSubID(readText(*tradingSession, tag::kTradingSessionSubID));
    return true;
}

}  // namespace quillmark
