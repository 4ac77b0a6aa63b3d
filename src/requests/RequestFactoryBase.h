#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/RefCounted.h"
#include "common/SharedValue.h"
#include "quillmark/Requests.h"
#include "requests/BaseRequest.h"
#include "requests/NyrCommandCode.h"

namespace quillmark {

/// What the request factories of the two dialects share.
class RequestFactoryBase : public TThreadSafeAddRefImpl<IQmkRequestFactory> {
public:
    IQmkTimeframeCollection* getTimeFrameCollection() final { return QmkRef(timeFrames_).detach(); }
    const char* getLastError() final { return lastError_.c_str(); }

    /// One of the commands that a provider sends at login; null for any other code.
    virtual QmkRef<BaseRequest> createCommandRequest(NyrCommandCode code) = 0;

    /// From now on every request is null. A call that is under way on another thread finishes its request.
    void clearSessionLink() { session_.set(nullptr); }

protected:
    /// How one table is refreshed.
    struct TableRefresh {
        QmkTableType table;
        NyrCommandCode code;
        bool needsTraderId;
        std::optional<NyrCommandCode> byAccountCode;
    };

    explicit RequestFactoryBase(std::shared_ptr<wiremsg::IUserSession> session);

    /// Null for a table that the server does not keep.
    static const TableRefresh* findTableRefresh(QmkTableType table);

    /// Null once the link has been cleared.
    std::shared_ptr<wiremsg::IUserSession> getSession() const { return session_.get(); }

    std::string lastError_;  // Guarded by the application, which uses it from one thread at a time.

private:
    const QmkRef<IQmkTimeframeCollection> timeFrames_;
    SharedValue<wiremsg::IUserSession> session_;
};

}  // namespace quillmark
