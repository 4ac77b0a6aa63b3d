#include "wire/CMarketDataRequestReject.h"

#include "bwtool/TVector.h"
#include "wire/GroupReading.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

bwtool::TStrVector knownReasons() { return {"0", "1", "3", "4", "8", "9", "A"}; }

}  // namespace

OwnedGroup CMarketDataRequestReject::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kMarketDataRequestReject);
    message->setString(tag::kMDReqID, mdReqId_);
    message->setString(tag::kMDReqRejReason, knownReasons()[reason_]);
    message->setString(tag::kText, text_);
    return message;
}

bool CMarketDataRequestReject::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    mdReqId_ = readText(message, tag::kMDReqID);
    reason_ = knownReasons().indexOf(readText(message, tag::kMDReqRejReason));
    text_ = readText(message, tag::kText);
    return true;
}

}  // namespace quillmark
