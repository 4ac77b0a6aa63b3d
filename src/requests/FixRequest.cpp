#include "requests/FixRequest.h"

#include <utility>

#include "common/Numbers.h"
#include "wire/CVELTResponse.h"
#include "wiremsg/Timestamp.h"

namespace quillmark {

FixRequest::FixRequest(QmkRef<CMarketDataRequest> message)
    : BaseRequest(message->getRequestId()),
      periodCode_(message->getTimeframe()),
      message_(std::move(message)) {}

OwnedGroup FixRequest::createFieldGroup(wiremsg::IUserSession& session) const {
    const std::scoped_lock lock(mutex_);
    return message_->toFieldGroup(session);
}

void FixRequest::setRange(double from, double to, bool includeWeekends) {
    const std::scoped_lock lock(mutex_);
    message_->setDateFrom(from);
    message_->setDateTo(to);
    message_->setFlag9100(includeWeekends);
}

QmkRef<Response> FixRequest::wrapReply(const CVELTResponse& reply) const {
    // These values come among the reply's named values, under the names of their tags.
    MarketDataSnapshotResponse::Details details{
        .time = wiremsg::CUTCTimestamp(reply.getField(tag::kHistoryTime)).toVariantTime(),
        .number = parseInt(reply.getField(tag::kHistoryNumber)),
        .symbol = std::string(reply.getField(tag::kSymbol)),
        .periodCode = periodCode_,
    };
    return qmkMake<MarketDataSnapshotResponse>(getId(), reply.getText(), std::move(details));
}

}  // namespace quillmark
