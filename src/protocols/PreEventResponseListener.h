#pragma once

#include <memory>

#include "common/RefCounted.h"
#include "common/SharedValue.h"
#include "protocols/UnchangedMarker.h"
#include "quillmark/Responses.h"
#include "tables/TablesManager.h"

namespace quillmark {

/// Keeps the instruments store current. It hears of an update after the live tables and before the
/// application. Safe from any thread.
class PreEventResponseListener final : public TThreadSafeAddRefImpl<IQmkResponseListener> {
public:
    /// From now on updates go to the store of `manager`. Neither argument is null.
    void attach(QmkRef<TablesManager> manager, std::shared_ptr<const UnchangedMarker> marker);

    /// An update that is under way on another thread still reaches the old store.
    void detach() { login_.set(nullptr); }

    void onRequestCompleted(const char* /*requestId*/, IQmkResponse* /*response*/) override {}
    void onRequestFailed(const char* /*requestId*/, const char* /*error*/) override {}
    void onTablesUpdates(IQmkResponse* response) override;

private:
    struct Login {
        QmkRef<TablesManager> manager;
        std::shared_ptr<const UnchangedMarker> marker;
    };

    SharedValue<const Login> login_;
};

}  // namespace quillmark
