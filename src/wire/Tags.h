/*
 * Names the tags, message types and entry types that readers and writers of messages share, so
 * that both directions use the same spelling. The constants are inline and constexpr, so many
 * source files can include them and tables such as the factory's can be built from them at compile
 * time. Tag is a mere alias of string_view, so the compiler does not notice a message type or a
 * value passed in place of a tag.
 */
#pragma once

#include <array>
#include <string_view>

// The vocabulary of the wire: tags, and the enumerated values that they carry.

namespace quillmark::tag {

using Tag = std::string_view;

// Standard FIX tags.
inline constexpr Tag kCurrency = "15";
// Decides which class reads a message: the factory looks this text up before it makes an object.
inline constexpr Tag kMsgType = "35";
inline constexpr Tag kSymbol = "55";
// Its role depends on the message. In a "U52" reject it is the optional reason, while in an "RR"
// reply it is the payload, without which the read fails.
inline constexpr Tag kText = "58";
inline constexpr Tag kTransactTime = "60";
// Pairs a command with its reply or reject. Market data and session status messages have request
// ID tags of their own.
inline constexpr Tag kRequestId = "112";  ///< TestReqID in FIX.
inline constexpr Tag kExpireTime = "126";
inline constexpr Tag kNoRelatedSym = "146";
// The factory also takes the request ID of a command batch from here, and not from kRequestId.
inline constexpr Tag kMDReqID = "262";
// Carries a text from subscriptionTypes(), while the request object holds the index into it.
inline constexpr Tag kSubscriptionRequestType = "263";
inline constexpr Tag kMarketDepth = "264";
inline constexpr Tag kMDUpdateType = "265";
inline constexpr Tag kNoMDEntryTypes = "267";
inline constexpr Tag kNoMDEntries = "268";
inline constexpr Tag kMDEntryType = "269";
inline constexpr Tag kMDEntryPx = "270";
inline constexpr Tag kMDEntryDate = "272";
inline constexpr Tag kMDEntryTime = "273";
inline constexpr Tag kQuoteCondition = "276";
inline constexpr Tag kMDReqRejReason = "281";
inline constexpr Tag kQuoteEntryID = "299";
// Stands in both the status request and the status, and the factory reads it as the request ID of
// either.
inline constexpr Tag kTradSesReqID = "335";
// A status request that is read without it falls back to kDefaultTradingSessionId; a command takes
// it from the session's description.
inline constexpr Tag kTradingSessionID = "336";
inline constexpr Tag kTradSesMode = "339";
inline constexpr Tag kTradSesStatus = "340";
inline constexpr Tag kTradSesStartTime = "341";
inline constexpr Tag kTradSesOpenTime = "342";
inline constexpr Tag kTradSesCloseTime = "344";
// Optional in a "U55" reply. The reader of "RR" does not look at it, so getRefMsgType is empty
// there.
inline constexpr Tag kRefMsgType = "372";
inline constexpr Tag kNoTradingSessions = "386";
inline constexpr Tag kExpireDate = "432";
inline constexpr Tag kQuoteType = "537";
inline constexpr Tag kRoundLot = "561";
inline constexpr Tag kTradSesStatusRejReason = "567";
inline constexpr Tag kTradingSessionSubID = "625";

// The protocol's own tags.
inline constexpr Tag kSymbolId = "9000";
inline constexpr Tag kInstrumentNumber = "9001";
inline constexpr Tag kTimeframe = "9011";
inline constexpr Tag kStartDate = "9012";
inline constexpr Tag kStartTime = "9013";
inline constexpr Tag kEndDate = "9014";
inline constexpr Tag kEndTime = "9015";
// A list of groups with a kName and a kValue each. Commands, their "U55" replies and their rejects
// all use it.
inline constexpr Tag kNamedValues = "9016";
inline constexpr Tag kName = "9017";
inline constexpr Tag kValue = "9018";
inline constexpr Tag kStatusNumber = "9019";
inline constexpr Tag kContinuation = "9020";
inline constexpr Tag kPriceCount = "9021";
inline constexpr Tag kRejectNumber = "9025";
inline constexpr Tag kCommand = "9028";  ///< The command code or, under RTMP, the method.
inline constexpr Tag kRejectDetails = "9029";
inline constexpr Tag kBatchMembers = "9036";
inline constexpr Tag kBatchFlag = "9073";
inline constexpr Tag kReplyMsgType = "9074";
inline constexpr Tag kTimeframeId = "9075";
inline constexpr Tag kLevel2Text = "9081";
inline constexpr Tag kQuoteTime = "9082";
inline constexpr Tag kQuoteSecondTime = "9083";
inline constexpr Tag kQuotes = "9084";
inline constexpr Tag kPriceLadders = "9085";
inline constexpr Tag kLadderName = "9086";
inline constexpr Tag kPriceEntries = "9087";
inline constexpr Tag kEntrySecondNumber = "9088";
inline constexpr Tag kHistoryNumber = "9098";
inline constexpr Tag kHistoryTime = "9099";
inline constexpr Tag kIncludeWeekends = "9100";
// The one tag here that is not a number, which an integer type for Tag could not hold.
inline constexpr Tag kHValue = "H";

}  // namespace quillmark::tag

namespace quillmark::msgType {

inline constexpr std::string_view kCommand = "U54";
// Shares its beginning with kCommand and kResponseBatch, so types must be compared whole: a test
// for the prefix "U54" would match all three.
inline constexpr std::string_view kCommandBatch = "U54.Batch.Req";
inline constexpr std::string_view kResponse = "U55";
inline constexpr std::string_view kResponseBatch = "U54.Batch";
inline constexpr std::string_view kRequestReject = "U52";
// Has no request ID in the factory's table, like "RM", "W2" and the batch reply.
inline constexpr std::string_view kUpdate = "U60";
inline constexpr std::string_view kRtmpMessage = "RM";
inline constexpr std::string_view kRtmpResponse = "RR";
inline constexpr std::string_view kRtmpObjectResponse = "ROR";
inline constexpr std::string_view kMarketDataRequest = "V";
inline constexpr std::string_view kMarketDataSnapshot = "W";
inline constexpr std::string_view kLevel2Snapshot = "W2";
inline constexpr std::string_view kMarketDataRequestReject = "Y";
// Case counts, as types are compared by their exact text.
inline constexpr std::string_view kTradingSessionStatusRequest = "g";
inline constexpr std::string_view kTradingSessionStatus = "h";

}  // namespace quillmark::msgType

namespace quillmark::entryType {

// These texts have their meaning only as entry types: "0" is also the subscription type for a
// snapshot.
inline constexpr std::string_view kBid = "0";
inline constexpr std::string_view kAsk = "1";
inline constexpr std::string_view kBidOpen = "4";
inline constexpr std::string_view kBidClose = "5";
inline constexpr std::string_view kHigh = "7";
inline constexpr std::string_view kLow = "8";
inline constexpr std::string_view kAskOpen = "B";
inline constexpr std::string_view kAskClose = "C";
inline constexpr std::string_view kBidD = "D";  ///< D to G are the extremes of a candle.
inline constexpr std::string_view kBidE = "E";
inline constexpr std::string_view kAskF = "F";
inline constexpr std::string_view kAskG = "G";
// The same text as tag::kHValue, but a value and not a tag.
inline constexpr std::string_view kAlwaysRequested = "H";

/// The four prices of one side of a candle.
using Candle = std::array<std::string_view, 4>;
// Both sides have the open at index 0, the close at 1 and the extremes after them, so code that
// goes by index must keep this order. kHigh and kLow belong to neither.
inline constexpr Candle kBidCandle{kBidOpen, kBidClose, kBidD, kBidE};
inline constexpr Candle kAskCandle{kAskOpen, kAskClose, kAskF, kAskG};

}  // namespace quillmark::entryType

namespace quillmark {

/// The TradingSessionID of a message that names no other.
inline constexpr std::string_view kDefaultTradingSessionId = "VELT";

/// The time frame code that stands for single ticks.
inline constexpr int kTickTimeframe = 0;

}  // namespace quillmark
