#pragma once

#include <string>
#include <string_view>

#include "requests/NyrCommandCode.h"
#include "requests/Response.h"
#include "wiremsg/FieldGroup.h"

namespace quillmark {

/// What the reply to a command holds.
QmkResponseType toResponseType(NyrCommandCode code);

/// Whether a reply of the table protocol reports success. If it does not, `error` receives the reason.
bool checkResponseResult(std::string_view text, std::string& error);

/// The response for an update that the server pushed; null for any other message and for an unreadable one.
QmkRef<Response> createResponseFromMessage(const wiremsg::IFieldGroup& message);

}  // namespace quillmark
