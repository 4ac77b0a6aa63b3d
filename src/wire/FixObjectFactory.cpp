/*
 * Turns a received message into the object for its type, and finds the ID of the request it
 * belongs to. Both look the message type up in one table, which gives a function that makes an
 * empty object and the tag that holds the request ID. The new object then reads the message itself
 * and decides whether it is usable.
 */
#include "wire/FixObjectFactory.h"

#include "wire/CLevel2MarketDataSnapshot.h"
#include "wire/CMarketDataRequest.h"
#include "wire/CMarketDataRequestReject.h"
#include "wire/CMarketDataSnapshot.h"
#include "wire/CRTMPVELTObjectResponse.h"
#include "wire/CResponseBatch.h"
#include "wire/CTradingSessionStatus.h"
#include "wire/CTradingSessionStatusRequest.h"
#include "wire/CVELTRequestReject.h"
#include "wire/CVELTResponse.h"
#include "wire/GroupReading.h"
#include "wire/TextMessage.h"

namespace quillmark {
namespace {

// Each instance has the same signature whatever the class, so the table can hold it as a plain
// function pointer.
template <class Object>
QmkRef<AFixObject> make() {
    return qmkShare<AFixObject>(new Object);
}

struct MessageKind {
    std::string_view type;
    QmkRef<AFixObject> (*make)();  ///< Null for a kind that is only ever sent.
    tag::Tag requestIdTag;
};

// No tag of the vocabulary is empty, so an empty one can mark a kind without a request ID.
constexpr tag::Tag kNoRequestId;

// A type without a row here yields neither an object nor a request ID. The last two rows have no
// maker, so their messages yield an ID but no object.
constexpr MessageKind kMessageKinds[] = {
    {msgType::kUpdate, make<CNyrMessage>, kNoRequestId},
    {msgType::kMarketDataSnapshot, make<CMarketDataSnapshot>, tag::kMDReqID},
    {msgType::kRtmpMessage, make<CRTMPXmlMessage>, kNoRequestId},
    {msgType::kLevel2Snapshot, make<CLevel2MarketDataSnapshot>, kNoRequestId},
    {msgType::kMarketDataRequestReject, make<CMarketDataRequestReject>, tag::kMDReqID},
    {msgType::kTradingSessionStatus, make<CTradingSessionStatus>, tag::kTradSesReqID},
    {msgType::kTradingSessionStatusRequest, make<CTradingSessionStatusRequest>, tag::kTradSesReqID},
    {msgType::kMarketDataRequest, make<CMarketDataRequest>, tag::kMDReqID},
    {msgType::kResponse, make<CZNYRVELTResponse>, tag::kRequestId},
    {msgType::kRtmpResponse, make<CRTMPVELTResponse>, tag::kRequestId},
    {msgType::kRequestReject, make<CVELTRequestReject>, tag::kRequestId},
    {msgType::kResponseBatch, make<CResponseBatch>, kNoRequestId},
    {msgType::kRtmpObjectResponse, make<CRTMPVELTObjectResponse>, tag::kRequestId},
    {msgType::kCommand, nullptr, tag::kRequestId},
    {msgType::kCommandBatch, nullptr, tag::kMDReqID},
};

// The type must match in full and in case: "W" does not find "W2". A message without a type reads
// as empty text, which matches no row, so the result is null.
const MessageKind* findKind(const wiremsg::IFieldGroup& message) {
    const std::string_view type = readText(message, tag::kMsgType);
    for (const MessageKind& kind : kMessageKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

}  // namespace

QmkRef<AFixObject> createFixObject(const wiremsg::IFieldGroup& message) {
    const MessageKind* kind = findKind(message);
    if (!kind || !kind->make) return nullptr;
    QmkRef<AFixObject> object = kind->make();
    // A failed read may have filled part of the object already, so it is dropped and callers do
    // not see it half read.
    if (!object->fromFieldGroup(message)) return nullptr;
    return object;
}

std::string_view getFixRequestId(const wiremsg::IFieldGroup& message) {
    const MessageKind* kind = findKind(message);
    return kind && kind->requestIdTag != kNoRequestId ? readText(message, kind->requestIdTag) : "";
}

}  // namespace quillmark
