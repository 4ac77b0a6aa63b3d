#include "requests/RTMPRequests.h"

#include "wire/CRTMPTradeSessionRequest.h"

namespace quillmark {
namespace {

OwnedGroup writeForSession(CRTMPTradeSessionRequest& message, wiremsg::IUserSession& session) {
    message.setField("SessionId", session.getSessionID());
    return message.toFieldGroup(session);
}

}  // namespace

OwnedGroup RTMPCommandRequest::createFieldGroup(wiremsg::IUserSession& session) const {
    CRTMPTradeSessionRequest message;
    message.setCommand(command_);
    message.setRequestId(getId());
    message.setField("Type", "MSG");
    return writeForSession(message, session);
}

OwnedGroup RTMPInitRequest::createFieldGroup(wiremsg::IUserSession& session) const {
    CRTMPTradeSessionRequest message;
    message.setCommand(messageName_);
    return writeForSession(message, session);
}

}  // namespace quillmark
