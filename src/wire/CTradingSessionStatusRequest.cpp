/*
 * Converts a request for a trading session's status to and from its wire message. Both directions
 * use the same table, which maps the subscription type's index to its text.
 */
#include "wire/CTradingSessionStatusRequest.h"

#include "wire/GroupReading.h"
#include "wire/GroupWriting.h"

namespace quillmark {

OwnedGroup CTradingSessionStatusRequest::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kTradingSessionStatusRequest);
    message->setString(tag::kTradSesReqID, fields_.tradSesReqId);
    message->setString(tag::kTradingSessionID, fields_.tradingSessionId);
    message->setString(tag::kTradingSessionSubID, fields_.tradingSessionSubId);
    message->setString(tag::kSubscriptionRequestType, subscriptionTypes()[fields_.subscriptionType]);
    return message;
}

bool CTradingSessionStatusRequest::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    // Absent session IDs leave their fields untouched below, so without this reset an object that
    // is read twice would keep those of the first message.
    fields_ = {};
    fields_.tradSesReqId = readText(message, tag::kTradSesReqID);
    readIfPresent(message, tag::kTradingSessionID, fields_.tradingSessionId);
    readIfPresent(message, tag::kTradingSessionSubID, fields_.tradingSessionSubId);
    fields_.subscriptionType = subscriptionTypes().indexOf(readText(message, tag::kSubscriptionRequestType));
    return true;
}

}  // namespace quillmark
