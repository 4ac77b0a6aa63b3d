#pragma once

#include <memory>
#include <utility>

#include "protocols/ResponseReaderFactory.h"
#include "requests/Response.h"
#include "session/SessionContext.h"
#include "tables/ISessionLink.h"

namespace quillmark {

class ServerCommunicator;

/// Ties a table manager to its own login, and to no later one. It reads through the login's reader factory
/// whatever the status, so that no update is lost around a reconnect.
class SessionLink final : public ISessionLink {
public:
    SessionLink(std::weak_ptr<ServerCommunicator> communicator, std::shared_ptr<SessionContext> context,
                QmkRef<ResponseReaderFactory> readers)
        : communicator_(std::move(communicator)),
          context_(std::move(context)),
          readers_(std::move(readers)) {}

    QmkRef<IQmkRequestFactory> getRequestFactory() override;
    bool sendRequest(IQmkRequest& request) override;

    void subscribeResponse(IQmkResponseListener& listener) override {
        context_->responseListeners.append(listener);
    }
    void subscribeResponseFirst(IQmkResponseListener& listener) override {
        context_->responseListeners.prepend(listener);
    }
    void unsubscribeResponse(IQmkResponseListener& listener) override {
        context_->responseListeners.remove(listener);
    }

    QmkRef<IQmkTablesUpdatesReader> readUpdates(IQmkResponse& response) override {
        return qmkAdopt(readers_->createTablesUpdatesReader(&response));
    }
    bool fillTable(IQmkResponse& response) override { return readers_->fillTable(response); }
    void setServerTime(IQmkResponse& update, double time) override {
        const Response* const response = Response::from(&update);
        if (response && response->carriesServerTime()) context_->serverTime->setTime(time);
    }

private:
    const std::weak_ptr<ServerCommunicator> communicator_;
    const std::shared_ptr<SessionContext> context_;
    const QmkRef<ResponseReaderFactory> readers_;
};

}  // namespace quillmark
