#pragma once

#include <atomic>
#include <memory>

#include "sim/Broker.h"
#include "support/Listeners.h"
#include "support/Waiting.h"

namespace quillmark::test {

/// A login whose delivery never rests, because each update causes the next tick.
class BusyLogin {
public:
    explicit BusyLogin(IQmkSession& session) {
        const char* const url = "sim://busy";
        const auto broker = sim::Broker::start(url, {.properties = {{"EXT_PRICE_TERMINAL", "Prices"}}});
        const auto listener = qmkMake<ResponseCallbacks>();
        listener->updated = [broker, updates = updates_](IQmkResponse*) {
            broker->tick("1", 1.1 + ++*updates % 10 * 0.0001, 1.102);
        };
        session.subscribeResponse(listener.get());
        session.useTableManager(QmkTableManagerMode::TABLES);
        session.login("demo", "demo", url, "Demo");
    }

    [[nodiscard]] bool goesOn() const {
        return eventually([this, enough = *updates_ + 100] { return *updates_ >= enough; });
    }

private:
    const std::shared_ptr<std::atomic<int>> updates_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace quillmark::test
