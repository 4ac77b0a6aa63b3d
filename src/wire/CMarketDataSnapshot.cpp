#include "wire/CMarketDataSnapshot.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "wire/FixTime.h"
#include "wire/GroupReading.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

using namespace entryType;

/// An entry type that a snapshot knows, and where its price is kept.
struct PricePlace {
    constexpr PricePlace(std::string_view ownPlace) : type(ownPlace), place(ownPlace) {}
    constexpr PricePlace(std::string_view entry, std::string_view keptAs) : type(entry), place(keptAs) {}

    std::string_view type;
    std::string_view place;
};

constexpr PricePlace kCandlePlaces[] = {
    kBidOpen, kBidClose, kBidD, kBidE, kAskOpen, kAskClose, kAskF, kAskG,
};

// A tick's bid and ask are kept as its closing prices.
constexpr PricePlace kTickPlaces[] = {
    {kBid, kBidClose}, {kAsk, kAskClose}, kLow, kHigh, kBidOpen, kAskOpen, kBidD, kBidE, kAskF, kAskG,
};

std::span<const PricePlace> placesOf(int timeframe) {
    if (timeframe == kTickTimeframe) return kTickPlaces;
    return kCandlePlaces;
}

std::string formatPrice(double price) {
    constexpr int kDecimals = 4;
    std::array<char, 320> buffer;  // Room for the largest double.
    char* const end = buffer.data() + buffer.size();
    return {buffer.data(), std::to_chars(buffer.data(), end, price, std::chars_format::fixed, kDecimals).ptr};
}

void readUnlessEmpty(const wiremsg::IFieldGroup& group, tag::Tag field, std::string& text) {
    if (const std::string_view value = readText(group, field); !value.empty()) text = value;
}

void readTimeIfComplete(const wiremsg::IFieldGroup& group, tag::Tag dateTag, tag::Tag timeTag,
                        double& result) {
    const char* date = group.getString(dateTag);
    const char* time = group.getString(timeTag);
    if (date && time) result = parseFixDateTime(date, time);
}

}  // namespace

void CMarketDataSnapshot::Quote::read(const wiremsg::IFieldGroup& entry) {
    readIfPresent(entry, tag::kQuoteEntryID, id);
    readIfPresent(entry, tag::kQuoteCondition, condition);
    type = entry.getValue(tag::kQuoteType) ? entry.getInt(tag::kQuoteType) : kNoType;
    readTimeIfComplete(entry, tag::kExpireDate, tag::kExpireTime, expiry);
}

void CMarketDataSnapshot::Quote::write(wiremsg::IFieldGroup& entry) const {
    entry.setString(tag::kQuoteEntryID, id);
    entry.setString(tag::kQuoteCondition, condition);
    if (type != kNoType) entry.setInt(tag::kQuoteType, type);
    if (expiry == 0) return;
    entry.setString(tag::kExpireDate, formatFixDate(expiry));
    entry.setString(tag::kExpireTime, formatFixTime(expiry));
}

bool CMarketDataSnapshot::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    fields_ = {};
    fields_.mdReqId = readText(message, tag::kMDReqID);
    fields_.continuation = message.getInt(tag::kContinuation);
    fields_.symbol = readText(message, tag::kSymbol);
    fields_.timeframe = message.getInt(tag::kTimeframe);
    fields_.symbolId = message.getInt(tag::kSymbolId);
    for (const auto& entry : Groups(message, tag::kNoMDEntries)) readEntry(entry);
    return isValid();
}

void CMarketDataSnapshot::readEntry(const wiremsg::IFieldGroup& entry) {
    const std::string_view type = readText(entry, tag::kMDEntryType);
    for (const PricePlace& known : placesOf(fields_.timeframe)) {
        if (known.type == type) readPrice(entry, known.place);
    }
    if (type == kBid) fields_.bid.read(entry);
    if (type == kAsk) fields_.ask.read(entry);
    readUnlessEmpty(entry, tag::kTradingSessionID, fields_.tradingSessionId);
    readUnlessEmpty(entry, tag::kTradingSessionSubID, fields_.tradingSessionSubId);
}

void CMarketDataSnapshot::readPrice(const wiremsg::IFieldGroup& entry, std::string_view place) {
    if (const double price = readNumber(entry, tag::kMDEntryPx); price != 0) fields_.prices[place] = price;
    readTimeIfComplete(entry, tag::kMDEntryDate, tag::kMDEntryTime, fields_.time);
    readUnlessEmpty(entry, tag::kQuoteEntryID, fields_.quoteEntryId);
}

bool CMarketDataSnapshot::isValid() const {
    if (fields_.symbol.empty() || fields_.time == 0) return false;
    const auto has = [this](std::string_view place) { return fields_.prices.contains(place); };
    if (fields_.timeframe == kTickTimeframe) {
        return has(kBidOpen) || has(kBidClose) || has(kAskOpen) || has(kAskClose);
    }
    return std::all_of(kBidCandle.begin(), kBidCandle.end(), has) ||
           std::all_of(kAskCandle.begin(), kAskCandle.end(), has);
}

OwnedGroup CMarketDataSnapshot::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kMarketDataSnapshot);
    message->setString(tag::kMDReqID, fields_.mdReqId);
    message->setInt64(tag::kContinuation, fields_.continuation);
    message->setString(tag::kSymbol, fields_.symbol);
    message->setInt64(tag::kTimeframe, fields_.timeframe);
    message->setInt64(tag::kSymbolId, fields_.symbolId);

    GroupListWriter entries(session);
    for (const auto& [type, place] : placesOf(fields_.timeframe)) {
        const auto price = fields_.prices.find(place);
        if (price != fields_.prices.end()) addEntry(entries, type, price->second);
    }
    entries.writeTo(*message, tag::kNoMDEntries);
    return message;
}

void CMarketDataSnapshot::addEntry(GroupListWriter& entries, std::string_view type, double price) const {
    const OwnedGroup entry = entries.newGroup({{tag::kMDEntryType, type},
                                               {tag::kMDEntryPx, formatPrice(price)},
                                               {tag::kMDEntryDate, formatFixDate(fields_.time)},
                                               {tag::kMDEntryTime, formatFixTime(fields_.time)},
                                               {tag::kTradingSessionID, fields_.tradingSessionId},
                                               {tag::kTradingSessionSubID, fields_.tradingSessionSubId},
                                               {tag::kQuoteEntryID, fields_.quoteEntryId}});
    if (type == kBid) fields_.bid.write(*entry);
    if (type == kAsk) fields_.ask.write(*entry);
    entries.add(*entry);
}

}  // namespace quillmark
