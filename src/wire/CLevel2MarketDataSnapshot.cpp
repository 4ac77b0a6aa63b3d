/*
 * Builds a tree of quotes, price ladders and price entries from a market data message.
 * fromFieldGroup starts at the top, and each constructor reads its own fields before walking the
 * nested group that creates the level below. Entries of an unrecognised type are left out without
 * failing the message.
 */
#include "wire/CLevel2MarketDataSnapshot.h"

#include <chrono>
#include <optional>

#include "wire/FixTime.h"
#include "wire/GroupReading.h"

namespace quillmark {
namespace {

std::optional<CMDPriceEntry::Type> toEntryType(std::string_view text) {
    if (text == entryType::kBid) return CMDPriceEntry::Type::Bid;
    if (text == entryType::kAsk) return CMDPriceEntry::Type::Ask;
    if (text == entryType::kLow) return CMDPriceEntry::Type::Low;
    if (text == entryType::kHigh) return CMDPriceEntry::Type::High;
    return std::nullopt;
}

double secondsOrNow(double seconds) {
    using namespace std::chrono;
    // A time below one second is taken as not given and replaced by the current time, so 0 becomes
    // now.
    return seconds < 1 ? duration<double>(system_clock::now().time_since_epoch()).count() : seconds;
}

}  // namespace

CMDPriceEntry::CMDPriceEntry(Type type, const wiremsg::IFieldGroup& group)
    : type_(type),
      price_(readNumber(group, tag::kMDEntryPx)),
      secondNumber_(readNumber(group, tag::kEntrySecondNumber)),
      condition_(readText(group, tag::kQuoteCondition)) {}

CMDPriceLadder::CMDPriceLadder(const wiremsg::IFieldGroup& group) : name_(readText(group, tag::kLadderName)) {
    for (const auto& entry : Groups(group, tag::kPriceEntries)) {
        // The type is decoded first because it is needed to construct the entry.
        if (const auto type = toEntryType(readText(entry, tag::kMDEntryType))) entries_.add(*type, entry);
    }
}

CMDQuote::CMDQuote(const wiremsg::IFieldGroup& group)
    : symbol_(readText(group, tag::kSymbol)),
      symbolId_(group.getString(tag::kSymbol) ? 0 : group.getInt(tag::kSymbolId)),
      quoteEntryId_(readText(group, tag::kQuoteEntryID)),
      time_(unixTimeToDate(secondsOrNow(readNumber(group, tag::kQuoteTime)))),
      secondTime_(unixTimeToDate(readNumber(group, tag::kQuoteSecondTime))),
      hValue_(group.getInt(tag::kHValue)) {
    for (const auto& ladder : Groups(group, tag::kPriceLadders)) ladders_.add(ladder);
}

CLevel2MarketData::CLevel2MarketData(const wiremsg::IFieldGroup& group)
    : text_(readText(group, tag::kLevel2Text)), mdReqId_(readText(group, tag::kMDReqID)) {
    for (const auto& quote : Groups(group, tag::kQuotes)) quotes_.add(quote);
}

bool CLevel2MarketDataSnapshot::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    const Groups entries(message, tag::kNoMDEntries);
    // Adds to what is already held, so a second call on the same object appends.
    for (const auto& entry : entries) marketData_.add(entry);
    // Success depends on whether the group is present, not on how many entries were added.
    return entries.isPresent();
}

}  // namespace quillmark
