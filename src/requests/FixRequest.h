#pragma once

#include <mutex>

#include "requests/BaseRequest.h"
#include "wire/CMarketDataRequest.h"

namespace quillmark {

/// A request for price history, over a prepared wire message.
class FixRequest final : public BaseRequest {
public:
    /// Takes its ID from `message`, which nobody else may use from now on.
    explicit FixRequest(QmkRef<CMarketDataRequest> message);

    OwnedGroup createFieldGroup(wiremsg::IUserSession& session) const override;

    void setRange(double from, double to, bool includeWeekends);

private:
    /// Price history has no result code.
    bool checkReply(const CVELTResponse& /*reply*/, std::string& /*error*/) const override { return true; }
    QmkRef<Response> wrapReply(const CVELTResponse& reply) const override;

    const int periodCode_;
    mutable std::mutex mutex_;
    const QmkRef<CMarketDataRequest> message_;  // The object is guarded by mutex_.
};

}  // namespace quillmark
