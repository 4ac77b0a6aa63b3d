/*
 * Keeps sent requests by id until the server's reply or reject names them. A batch is broken down
 * to its leaves, each registered and answered by itself. send() may run on one thread while
 * match() runs on the delivery thread, so the map is touched only under the lock, which is not
 * held while a message is sent or decoded.
 */
#include "session/PendingRequestRegistry.h"

#include <utility>

#include "common/Messages.h"
#include "wire/CVELTRequestReject.h"
#include "wire/FixObjectFactory.h"

namespace quillmark {
namespace {

// The server answers the members of a batch, never the batch.
template <class Visit>
void forEachLeaf(BaseRequest& request, const Visit& visit) {
    const int children = request.getChildrenCount();
    if (children == 0) visit(request);
    for (int i = 0; i < children; ++i) {
        // The adopted reference keeps the child alive while it is visited, and the recursion copes
        // with batches inside batches.
        forEachLeaf(static_cast<BaseRequest&>(*qmkAdopt(request.getChildRequest(i))), visit);
    }
}

}  // namespace

bool PendingRequestRegistry::send(BaseRequest& request, wiremsg::IUserSession& session) {
    const auto message = request.createFieldGroup(session);
    if (!message) return false;
    // Register first: the reply can arrive before send() returns.
    add(request);
    if (session.send(*message)) return true;
    // A leaf that was answered in the meantime is no longer there, and taking it again does
    // nothing.
    forEachLeaf(request, [this](BaseRequest& leaf) { take(leaf.getId()); });
    return false;
}

std::optional<PendingRequestRegistry::Answer> PendingRequestRegistry::match(
    const wiremsg::IFieldGroup& message) {
    // Taken out before the message is decoded, so a second reply with the same id finds nothing.
    Answer answer{take(getFixRequestId(message))};
    if (!answer.request) return std::nullopt;
    // A message that cannot be turned into an object leaves the answer with its request alone,
    // without a response or an error text.
    const auto object = createFixObject(message);
    if (object && object->getType() == FixObjectType::REQUEST_REJECT) {
        answer.error = formatRejectDescription(static_cast<CVELTRequestReject&>(*object).getText());
    } else if (object) {
        answer.response = answer.request->createResponse(answer.error, *object);
    }
    return answer;
}

void PendingRequestRegistry::add(BaseRequest& request) {
    const std::scoped_lock lock(mutex_);
    forEachLeaf(request, [this](BaseRequest& leaf) {
        // A leaf without an id could not be matched, so it is left out; a repeated id replaces the
        // earlier entry.
        if (!leaf.getId().empty()) requests_[leaf.getId()] = qmkShare(&leaf);
    });
}

QmkRef<BaseRequest> PendingRequestRegistry::take(std::string_view requestId) {
    const std::scoped_lock lock(mutex_);
    const auto found = requests_.find(requestId);
    return found == requests_.end() ? nullptr : std::move(requests_.extract(found).mapped());
}

}  // namespace quillmark
