/*
 * Carries one session's link through its states and queues what the server sends until it can be
 * handed on. The server's calls check state_ under mutex_, change it and post items;
 * deliverUntilClosed takes these one at a time and releases the lock before it calls a listener or
 * the server. A link must connect before it can log in, and must log in before send accepts
 * anything. Only shutDown sets Closed, which is what ends the delivery loop.
 */
#include "wiremsg/detail/Peer.h"

#include <algorithm>
#include <utility>

#include "wiremsg/detail/Module.h"

namespace wiremsg::detail {

bool Peer::send(const IFieldGroup& message) {
    // The cast is unchecked, so the message must be a FieldGroup.
    const auto& group = static_cast<const FieldGroup&>(message);
    std::unique_lock lock(mutex_);
    if (state_ != State::Up) return false;
    // Handing over on the caller's thread must not overtake earlier items. An empty queue does not
    // prove that they were seen, as the delivery thread takes an item out before its listeners
    // run; delivering_ covers that gap.
    if (!Module::instance().async && queue_.empty() && !delivering_ && !messageListeners_.empty()) {
        deliver(lock, group);
    } else {
        post(group);
    }
    return true;
}

void Peer::dropLink() {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Up) return;
    state_ = State::Down;
    // With 2 attempts, the drop posts one and leaves 1, the first refusal posts another and leaves
    // 0, and the second refusal ends the link. With 0 the drop itself ends it.
    attemptsLeft_ = info_.settings.reloginAttempts;
    post(Status(Status::STATUSCODE_DISCONNECTED, Status::MSGCODE_RECONNETING));
    attemptRelogin();
}

void Peer::acceptRelogin(Grant grant) {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Down) return;
    state_ = State::Up;
    grant_ = std::make_shared<const Grant>(std::move(grant));
    post(Status(Status::STATUSCODE_LOGGEDIN, Status::MSGCODE_CONNECTED));
}

void Peer::refuseRelogin() {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Down) return;
    post(Status(Status::STATUSCODE_DISCONNECTED, Status::MSGCODE_SESSNCLOSED));
    attemptRelogin();
}

void Peer::attemptRelogin() {
    if (attemptsLeft_ == 0) {
        state_ = State::Ended;
        post(Status(Status::STATUSCODE_RELOGIN_FAILED, Status::MSGCODE_SESSNCLOSED));
    } else {
        --attemptsLeft_;
        post(ReloginAttempt{});
    }
}

// Nothing is removed from the queue, so this status follows whatever was posted before it.
void Peer::end(SessionEnd reason) {
    const auto code = reason == SessionEnd::Expired    ? Status::STATUSCODE_EXPIRED
                      : reason == SessionEnd::Shutdown ? Status::STATUSCODE_SHUTDOWN
                                                       : Status::STATUSCODE_FORCED_RELOGIN;
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Up && state_ != State::Down) return;
    state_ = State::Ended;
    post(Status(code, Status::MSGCODE_SESSNCLOSED));
}

std::optional<Greeting> Peer::connect() {
    const auto server = Module::instance().open(*this);
    auto greeting = server ? server->onConnect(shared_from_this()) : std::nullopt;
    if (!greeting) return std::nullopt;

    std::unique_lock lock(mutex_);
    // A close during onConnect found server_ still null and told nobody, so the server hears of it
    // here.
    if (state_ == State::Closed) {
        lock.unlock();
        server->onClose(shared_from_this(), false);
        return std::nullopt;
    }
    if (state_ == State::New) {
        state_ = State::Connected;
        server_ = server;
    }
    return greeting;
}

LoginAnswer Peer::login(const LoginRequest& request) {
    std::unique_lock lock(mutex_);
    if (state_ != State::Connected) return {};
    // Up already, so that nothing is lost of what the server sends as soon as it has decided.
    state_ = State::Up;
    const auto server = server_;
    // Holding the old grant keeps its address from being reused, so comparing pointers later shows
    // reliably whether it was replaced.
    const auto grantBefore = grant_;
    lock.unlock();

    LoginAnswer answer = server->onLogin(shared_from_this(), request);

    lock.lock();
    if (state_ == State::Closed) return {};
    if (!answer.grant) {
        // Back to Connected, so that login can be tried again.
        state_ = State::Connected;
    } else if (grant_ == grantBefore) {  // Else a relogin has overtaken this answer.
        grant_ = std::make_shared<const Grant>(*answer.grant);
    }
    return answer;
}

std::shared_ptr<const Grant> Peer::grant() const {
    const std::scoped_lock lock(mutex_);
    return grant_;
}

std::shared_ptr<IServer> Peer::reachableServer() const {
    const std::scoped_lock lock(mutex_);
    return state_ == State::Up ? server_ : nullptr;
}

void Peer::close(bool logout) {
    if (const auto server = shutDown()) server->onClose(shared_from_this(), logout);
}

std::shared_ptr<IServer> Peer::shutDown() {
    // Declared before the lock and so destroyed after it: a listener's destructor may run here,
    // and must not do so under mutex_.
    std::shared_ptr<const void> dropped[2];
    const std::scoped_lock lock(mutex_);
    state_ = State::Closed;
    queue_.clear();
    dropped[0] = messageListeners_.clear();
    dropped[1] = statusListeners_.clear();
    wake_.notify_one();
    // Taking the server out means that a second close finds null and does not call onClose again.
    return std::exchange(server_, nullptr);
}

void Peer::post(Item item) {
    queue_.push_back(std::move(item));
    wake_.notify_one();
}

// Without a message listener, messages wait in the queue while other items pass them: for a
// message followed by a status, this returns the status.
std::deque<Peer::Item>::iterator Peer::nextDeliverable() {
    if (!messageListeners_.empty()) return queue_.begin();
    return std::find_if(queue_.begin(), queue_.end(),
                        [](const Item& item) { return !std::holds_alternative<FieldGroup>(item); });
}

void Peer::deliverUntilClosed() {
    std::unique_lock lock(mutex_);
    deliverer_ = std::this_thread::get_id();
    while (state_ != State::Closed) {
        const auto next = nextDeliverable();
        if (next == queue_.end()) {
            wake_.wait(lock);
            continue;
        }
        // The item leaves the queue before deliver unlocks, since a post or shutDown may then
        // invalidate the iterator.
        const Item item = std::move(*next);
        queue_.erase(next);
        delivering_ = true;
        std::visit([&](const auto& content) { deliver(lock, content); }, item);
        lock.lock();
        delivering_ = false;
    }
    hasDelivered_ = true;
    delivered_.notify_all();
}

bool Peer::startDelivery() {
    const std::scoped_lock lock(mutex_);
    if (delivery_ || hasDelivered_) return false;
    // The thread owns a reference to the peer, which therefore outlives the loop even if the
    // session is gone.
    delivery_ = bwtool::JoinedThread([self = shared_from_this()] { self->deliverUntilClosed(); });
    return true;
}

void Peer::joinDelivery() {
    std::unique_lock lock(mutex_);
    // Moved out under the lock but joined without it, because the loop needs mutex_ to finish.
    bwtool::JoinedThread delivery = std::move(delivery_);
    lock.unlock();
    delivery.join();
}

void Peer::joinDeliveryBy(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    if (deliverer_ == std::this_thread::get_id()) return;
    if (!delivered_.wait_until(lock, deadline, [this] { return hasDelivered_; })) return;
    bwtool::JoinedThread delivery = std::move(delivery_);
    lock.unlock();
    delivery.join();
}

void Peer::deliver(std::unique_lock<std::mutex>& lock, const FieldGroup& message) {
    // Taken before unlocking, as the set itself may change once mutex_ is free.
    const auto listeners = messageListeners_.snapshot();
    lock.unlock();
    for (const auto& listener : *listeners) listener->onMessage(session_, message);
}

void Peer::deliver(std::unique_lock<std::mutex>& lock, const Status& status) {
    const auto listeners = statusListeners_.snapshot();
    lock.unlock();
    for (const auto& listener : *listeners) listener->onSessionStatus(session_, status);
}

void Peer::deliver(std::unique_lock<std::mutex>& lock, const ReloginAttempt& /*attempt*/) {
    // The link may have been restored, ended or closed since the attempt was queued; then there is
    // nothing to ask for.
    const auto server = state_ == State::Down ? server_ : nullptr;
    lock.unlock();
    if (server) server->onRelogin(shared_from_this());
}

}  // namespace wiremsg::detail
