/*
 * Turns a reply into a response in three stages: the kind of object is tested, `checkReply`
 * decides between success and failure, and `wrapReply` builds the result, with the last two open
 * to overriding by derived requests.
 */
#include "requests/BaseRequest.h"

#include "requests/ResponseFactory.h"
#include "wire/CVELTResponse.h"

namespace quillmark {

QmkRef<Response> BaseRequest::createResponse(std::string& error, const AFixObject& reply) const {
    // The cast below relies on this test. A null from here leaves `error` as it was.
    if (reply.getType() != FixObjectType::COMMAND_RESPONSE) return nullptr;
    const auto& commandReply = static_cast<const CVELTResponse&>(reply);
    return checkReply(commandReply, error) ? wrapReply(commandReply) : nullptr;
}

bool BaseRequest::checkReply(const CVELTResponse& reply, std::string& error) const {
    return reply.isRTMP() || checkResponseResult(reply.getText(), error);  // RTMP has no result code.
}

QmkRef<Response> BaseRequest::wrapReply(const CVELTResponse& reply) const {
    return qmkMake<Response>(QmkResponseType::UNKNOWN, id_, reply.getText());
}

}  // namespace quillmark
