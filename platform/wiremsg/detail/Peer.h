#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

#include "bwtool/JoinedThread.h"
#include "wiremsg/Server.h"
#include "wiremsg/UserSession.h"
#include "wiremsg/detail/FieldGroup.h"
#include "wiremsg/detail/ListenerSet.h"

namespace wiremsg::detail {

/// The link between one user session and its server, with the queue that its delivery thread empties.
/// The session, the server and that thread share it, so each of them may go first.
class Peer final : public IPeer, public std::enable_shared_from_this<Peer> {
public:
    Peer(const IUserSession* session, ClientInfo info) : session_(session), info_(std::move(info)) {}

    const ClientInfo& getClientInfo() const override { return info_; }
    int getOptions() const override { return options_; }
    bool send(const IFieldGroup& message) override;
    void dropLink() override;
    void acceptRelogin(Grant grant) override;
    void refuseRelogin() override;
    void end(SessionEnd reason) override;

    // The client's side.
    void addOptions(int options) { options_ |= options; }
    std::optional<Greeting> connect();
    LoginAnswer login(const LoginRequest& request);
    std::shared_ptr<const Grant> grant() const;
    /// The server, while the link is up; else null.
    std::shared_ptr<IServer> reachableServer() const;
    void close(bool logout);

    /// Calls `change` with the message listeners and the status listeners, and returns from it what to drop.
    template <class Change>
    void changeListeners(Change change) {
        std::shared_ptr<const void> dropped;
        const std::scoped_lock lock(mutex_);
        if (state_ != State::Closed) dropped = change(messageListeners_, statusListeners_);
        wake_.notify_one();
    }

    // The delivery thread, which the peer holds for its session. On that thread itself, a join hands it on.
    /// Starts it; false when it was started before.
    bool startDelivery();
    /// Waits for it to end, after a close.
    void joinDelivery();

    // The module's side.
    /// Closes without telling the server, which it returns if the link had one.
    std::shared_ptr<IServer> shutDown();
    /// Waits until `deadline` for the delivery thread to leave its loop, unless that thread is the caller,
    /// and joins it if it has.
    void joinDeliveryBy(std::chrono::steady_clock::time_point deadline);

private:
    enum class State { New, Connected, Up, Down, Ended, Closed };

    struct Status final : ISessionStatus {
        Status(StatusCode statusCode, MessageCode messageCode) : status(statusCode), message(messageCode) {}
        StatusCode getStatusCode() const override { return status; }
        MessageCode getMessageCode() const override { return message; }

        StatusCode status;
        MessageCode message;
    };
    struct ReloginAttempt {};
    using Item = std::variant<FieldGroup, Status, ReloginAttempt>;

    void deliverUntilClosed();

    // These need `mutex_` held; the deliveries unlock it.
    void post(Item item);
    void attemptRelogin();
    std::deque<Item>::iterator nextDeliverable();
    void deliver(std::unique_lock<std::mutex>& lock, const FieldGroup& message);
    void deliver(std::unique_lock<std::mutex>& lock, const Status& status);
    void deliver(std::unique_lock<std::mutex>& lock, const ReloginAttempt& attempt);

    const IUserSession* const session_;  // Only passed to listeners: it may be gone.
    const ClientInfo info_;
    std::atomic<int> options_{0};

    mutable std::mutex mutex_;  // Guards everything below. Never held while a listener or the server runs.
    std::condition_variable wake_;
    std::condition_variable delivered_;
    State state_ = State::New;
    std::shared_ptr<IServer> server_;
    std::shared_ptr<const Grant> grant_ = std::make_shared<const Grant>();
    unsigned attemptsLeft_ = 0;
    std::deque<Item> queue_;
    bool delivering_ = false;
    bwtool::JoinedThread delivery_;
    std::thread::id deliverer_;  // Set once the delivery thread runs.
    bool hasDelivered_ = false;  // The delivery thread has left its loop.
    ListenerSet<IUserMessageListener> messageListeners_;
    ListenerSet<IUserSessionStatusListener> statusListeners_;
};

}  // namespace wiremsg::detail
