#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "requests/CommandRequest.h"

namespace quillmark {

/// A command of the RTMP dialect. Its code is not sent; it only gives the reply its type.
class RTMPCommandRequest final : public CommandRequest {
public:
    RTMPCommandRequest(std::string id, NyrCommandCode code, std::string_view command)
        : CommandRequest(std::move(id), code), command_(command) {}

    OwnedGroup createFieldGroup(wiremsg::IUserSession& session) const override;

private:
    const std::string command_;
};

/// The message that opens an RTMP session. It gets no reply, so its ID is empty.
class RTMPInitRequest final : public BaseRequest {
public:
    explicit RTMPInitRequest(std::string_view messageName) : BaseRequest({}), messageName_(messageName) {}

    OwnedGroup createFieldGroup(wiremsg::IUserSession& session) const override;

private:
    const std::string messageName_;
};

}  // namespace quillmark
