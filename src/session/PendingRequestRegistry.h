#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "requests/BaseRequest.h"
#include "requests/Response.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

/// The requests that have been sent and not yet answered. There is no time-out. Safe from any thread.
class PendingRequestRegistry {
public:
    /// What became of a request.
    struct Answer {
        QmkRef<BaseRequest> request;
        QmkRef<Response> response;  ///< Null when it failed.
        std::string error;
    };

    /// Registers `request` and sends it; false, with nothing left registered, when it did not go out.
    bool send(BaseRequest& request, wiremsg::IUserSession& session);

    /// Takes out the request that a reply or a reject names; empty when there is none.
    std::optional<Answer> match(const wiremsg::IFieldGroup& message);

private:
    void add(BaseRequest& request);
    QmkRef<BaseRequest> take(std::string_view requestId);

    std::mutex mutex_;
    std::map<std::string, QmkRef<BaseRequest>, std::less<>> requests_;  // Guarded by mutex_.
};

}  // namespace quillmark
