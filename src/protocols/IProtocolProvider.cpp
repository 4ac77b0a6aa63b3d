/*
 * Picks the dialect for a login: "RTMP", in upper or lower case, gives the RTMP provider, and
 * every other name, an empty one included, gives the table protocol's.
 */
#include "protocols/IProtocolProvider.h"

#include <utility>

#include "protocols/Dialect.h"
#include "protocols/NyrProtocolProvider.h"
#include "protocols/RTMPProtocolProvider.h"

namespace quillmark {

std::shared_ptr<IProtocolProvider> createProtocolProvider(std::string_view transportName,
                                                          std::shared_ptr<wiremsg::IUserSession> session) {
    if (isRtmp(transportName)) return std::make_shared<RTMPProtocolProvider>(std::move(session));
    return std::make_shared<NyrProtocolProvider>(std::move(session));
}

}  // namespace quillmark
