#pragma once

#include "quillmark/QmkRef.h"
#include "quillmark/Requests.h"
#include "quillmark/Responses.h"
#include "quillmark/TableReaders.h"

namespace quillmark {

/// What a table manager needs of its login. It is called with the tables locked, so it waits for no callback.
class ISessionLink {
public:
    virtual ~ISessionLink() = default;

    /// Null when the session's status gives none.
    virtual QmkRef<IQmkRequestFactory> getRequestFactory() = 0;

    /// False when the request was not sent.
    virtual bool sendRequest(IQmkRequest& request) = 0;

    virtual void subscribeResponse(IQmkResponseListener& listener) = 0;
    /// Puts `listener` ahead of all the others.
    virtual void subscribeResponseFirst(IQmkResponseListener& listener) = 0;
    virtual void unsubscribeResponse(IQmkResponseListener& listener) = 0;

    /// A reader whose rows are the library's own and shared with nobody; null when the dialect has none.
    virtual QmkRef<IQmkTablesUpdatesReader> readUpdates(IQmkResponse& response) = 0;

    /// Stores the rows of a refresh reply in their table; false when the reply cannot be read.
    virtual bool fillTable(IQmkResponse& response) = 0;

    /// Makes `time`, read from `update`, the server time, if updates of its kind carry one.
    virtual void setServerTime(IQmkResponse& update, double time) = 0;
};

}  // namespace quillmark
