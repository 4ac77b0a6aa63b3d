#include "session/CMessageListener.h"

#include "common/CallbackScope.h"
#include "requests/ResponseFactory.h"
#include "wire/GroupReading.h"
#include "wire/Tags.h"

namespace quillmark {
namespace {

enum class MessageClass { Ignored, Update, Answer };

MessageClass classifyMessage(const wiremsg::IFieldGroup& message) {
    using namespace msgType;
    const std::string_view type = readText(message, tag::kMsgType);
    if (type == kUpdate || type == kRtmpMessage || type == kLevel2Snapshot) return MessageClass::Update;
    const bool isReject = type == kRequestReject || type == kMarketDataRequestReject;
    const bool isReply = type == kResponse || type == kRtmpResponse;
    return isReject || isReply ? MessageClass::Answer : MessageClass::Ignored;
}

}  // namespace

class CMessageListener::LinkListener final : public wiremsg::IUserMessageListener {
public:
    LinkListener(std::shared_ptr<CMessageListener> target, std::shared_ptr<LinkGate> link)
        : target_(std::move(target)), link_(std::move(link)) {}

    void onMessage(const wiremsg::IUserSession* /*session*/, const wiremsg::IFieldGroup& message) override {
        if (const auto pass = link_->enter()) target_->onMessage(link_, message);
    }

private:
    const std::shared_ptr<CMessageListener> target_;
    const std::shared_ptr<LinkGate> link_;
};

std::shared_ptr<wiremsg::IUserMessageListener> CMessageListener::listenerFor(std::shared_ptr<LinkGate> link) {
    return std::make_shared<LinkListener>(shared_from_this(), std::move(link));
}

template <class Call>
void CMessageListener::callListeners(Call call) {
    const CallbackScope scope;
    const auto listeners = context_->responseListeners.snapshot();
    // Tested after the snapshot: if this login is still on, the snapshot holds no listener of a later one.
    if (closed_) return;
    for (const auto& listener : *listeners) callApplication([&] { call(*listener); });
}

void CMessageListener::onMessage(const std::shared_ptr<const LinkGate>& link,
                                 const wiremsg::IFieldGroup& message) {
    switch (classifyMessage(message)) {
        case MessageClass::Update: return dispatchTablesUpdates(link, message);
        case MessageClass::Answer: return dispatchAnswer(message);
        case MessageClass::Ignored: return;
    }
}

void CMessageListener::dispatchTablesUpdates(const std::shared_ptr<const LinkGate>& link,
                                             const wiremsg::IFieldGroup& message) {
    const auto response = createResponseFromMessage(message);
    if (!response) return;
    response->setOrigin(link);
    callListeners([&](IQmkResponseListener& listener) { listener.onTablesUpdates(response.get()); });
}

void CMessageListener::dispatchAnswer(const wiremsg::IFieldGroup& message) {
    const auto answer = pending_.match(message);
    if (!answer) return;
    callListeners([&](IQmkResponseListener& listener) {
        const char* const requestId = answer->request->getRequestID();
        if (answer->response) {
            listener.onRequestCompleted(requestId, answer->response.get());
        } else {
            listener.onRequestFailed(requestId, answer->error.c_str());
        }
    });
}

}  // namespace quillmark
