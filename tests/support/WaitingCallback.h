#pragma once

#include <atomic>
#include <utility>

#include "support/Client.h"

namespace quillmark::test {

/// A price update's callback that waits for the application's own lock, as in an application that serialises
/// its callbacks with one lock: it begins to wait at the next tick, and goes on once the lock is free.
class WaitingCallback {
public:
    /// Subscribes it to `client`'s session and sends a tick; false when the callback never began to wait.
    [[nodiscard]] bool beginWaiting(Client& client) {
        listener_->updated = [this, first = true](IQmkResponse*) mutable {
            if (!std::exchange(first, false)) return;
            waits_.open();
            EXPECT_TRUE(lockIsFree_.wait());
            left_ = true;
        };
        client.session->subscribeResponse(listener_.get());
        client.broker->tick("1", 1.1, 1.2);
        return waits_.wait();
    }

    void freeTheLock() { lockIsFree_.open(); }
    bool hasLeft() const { return left_; }
    IQmkResponseListener* listener() const { return listener_.get(); }

private:
    const QmkRef<ResponseCallbacks> listener_ = qmkMake<ResponseCallbacks>();
    Gate waits_;
    Gate lockIsFree_;
    std::atomic<bool> left_ = false;
};

}  // namespace quillmark::test
