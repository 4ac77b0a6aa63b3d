// The input is a message from the server, in the notation of support/GroupText.h.

#include "Fuzzing.h"
#include "requests/ResponseFactory.h"
#include "wire/FixObjectFactory.h"

using namespace quillmark;
using namespace quillmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto message = tryGroupOf(asText(data, size));
    if (!message) return 0;
    const auto object = createFixObject(*message);
    const auto update = createResponseFromMessage(*message);
    require(object || !update, "an update is a readable message");
    require(!update || getFixRequestId(*message).empty(), "an update answers no request");
    return 0;
}
