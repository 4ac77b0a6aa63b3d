#include "session/SessionLink.h"

#include "session/ServerCommunicator.h"

namespace quillmark {

QmkRef<IQmkRequestFactory> SessionLink::getRequestFactory() {
    const auto communicator = communicator_.lock();
    return communicator ? communicator->getRequestFactory() : nullptr;
}

bool SessionLink::sendRequest(IQmkRequest& request) {
    const auto communicator = communicator_.lock();
    return communicator && communicator->sendRequest(request);
}

}  // namespace quillmark
