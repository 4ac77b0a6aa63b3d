#include "session/StatusAnnouncer.h"

#include <algorithm>
#include <utility>

#include "common/CallbackScope.h"

namespace quillmark {

void StatusAnnouncer::subscribe(IQmkSessionStatus& listener) {
    auto held = qmkShare(&listener);
    const std::scoped_lock lock(mutex_);
    if (std::find(listeners_.begin(), listeners_.end(), held) != listeners_.end()) return;
    listeners_.push_back(std::move(held));
}

void StatusAnnouncer::unsubscribe(IQmkSessionStatus& listener) {
    // A listener that is not in the list is not touched: it may be calling from its own destructor.
    QmkRef<IQmkSessionStatus> dropped;
    std::unique_lock lock(mutex_);
    const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                    [&](const auto& held) { return held.get() == &listener; });
    if (found != listeners_.end()) {
        dropped = std::move(*found);
        listeners_.erase(found);
    }
    waitUnlessInCallback(lock);
}

void StatusAnnouncer::unsubscribeAll() {
    Listeners dropped;
    const std::scoped_lock lock(mutex_);
    dropped.swap(listeners_);
}

void StatusAnnouncer::post(News news) {
    const std::scoped_lock lock(mutex_);
    unheard_.push_back(std::move(news));
}

void StatusAnnouncer::announce() {
    std::unique_lock lock(mutex_);
    waitUnlessInCallback(lock);
    if (std::exchange(announcing_, true)) return;

    const CallbackScope scope;
    while (!unheard_.empty()) {
        const News news = std::move(unheard_.front());
        unheard_.pop_front();
        Listeners listeners = listeners_;
        lock.unlock();
        deliver(news, listeners);
        listeners.clear();
        lock.lock();
    }
    announcing_ = false;
    idle_.notify_all();
}

void StatusAnnouncer::waitUnlessInCallback(std::unique_lock<std::mutex>& lock) {
    if (!CallbackScope::isActive()) idle_.wait(lock, [this] { return !announcing_; });
}

void StatusAnnouncer::deliver(const News& news, const Listeners& listeners) {
    for (const auto& listener : listeners) {
        if (!isSubscribed(listener)) continue;
        callApplication([&] {
            if (const auto* const error = std::get_if<std::string>(&news)) {
                listener->onLoginFailed(error->c_str());
            } else {
                listener->onSessionStatusChanged(std::get<QmkSessionStatusCode>(news));
            }
        });
    }
}

bool StatusAnnouncer::isSubscribed(const QmkRef<IQmkSessionStatus>& listener) {
    const std::scoped_lock lock(mutex_);
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

}  // namespace quillmark
