#include "wire/CTradeSessionRequestBatch.h"

#include "common/Numbers.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

constexpr int kMoreFollow = 1;
constexpr int kLastMember = 2;

}  // namespace

OwnedGroup CTradeSessionRequestBatch::toFieldGroup(wiremsg::IUserSession& session) {
    if (members_.empty()) return nullptr;

    OwnedGroup message = newMessage(session, msgType::kCommandBatch);
    message->setString(tag::kRequestId, ensureRequestId(session));
    message->setString(tag::kMDReqID, getRequestId());
    writeTradingSession(session, *message);
    message->setInt(tag::kBatchFlag, getBatchFlag() ? 1 : 0);

    GroupListWriter members(session);
    const int count = getRequestCount();
    for (int index = 0; index < count; ++index) {
        CTradeSessionRequest& member = getRequest(index);
        const OwnedGroup command = member.isRTMP() ? nullptr : member.toFieldGroup(session);
        if (!command) continue;
        if (index == 0) setCommandCode(member.getCommandCode());
        command->setInt(tag::kContinuation, index == count - 1 ? kLastMember : kMoreFollow);
        members.add(*command);
    }
    message->setString(tag::kCommand, intToString(getCommandCode()));
    members.writeTo(*message, tag::kBatchMembers);
    message->setString(tag::kRefMsgType, msgType::kCommand);
    return message;
}

}  // namespace quillmark
