#pragma once

#include <atomic>

#include "support/Client.h"

namespace quillmark::test {

/// A price update's callback that waits for the application's own lock, as in an application that serialises
/// its callbacks with one lock: it begins to wait at the next tick, and goes on once the lock is free.
class WaitingCallback {
public:
    /// Subscribes it to `client`'s session and sends a tick; false when the callback never began to wait.
    [[nodiscard]] bool beginWaiting(Client& client) {
        // Updates of the other link may come at the same time, on their own thread.
        listener_->updated = [this](IQmkResponse*) {
            if (begun_.exchange(true)) return;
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
    std::atomic<bool> begun_ = false;
    std::atomic<bool> left_ = false;
};

}  // namespace quillmark::test
