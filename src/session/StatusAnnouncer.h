#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "quillmark/QmkRef.h"
#include "quillmark/SessionStatus.h"

namespace quillmark {

/// Tells a session's status listeners what has happened, one callback at a time and in the order in which it
/// happened. Safe from any thread.
///
/// News is posted under the lock that makes it take effect, and announced after that lock is given up.
/// Whoever is announcing already also delivers what is posted meanwhile. So a listener that logs out does not
/// let the later listeners hear DISCONNECTED before CONNECTED, and no callback ever waits for another.
class StatusAnnouncer {
public:
    /// A status, or the text of a failed login.
    using News = std::variant<QmkSessionStatusCode, std::string>;

    void subscribe(IQmkSessionStatus& listener);
    void unsubscribe(IQmkSessionStatus& listener);
    void unsubscribeAll();

    void post(News news);

    /// Returns when all that was posted has been heard. Called from a callback while a thread is announcing,
    /// it leaves the work to that thread and returns at once. The caller holds no lock of the session.
    void announce();

private:
    using Listeners = std::vector<QmkRef<IQmkSessionStatus>>;

    void waitUnlessInCallback(std::unique_lock<std::mutex>& lock);
    void deliver(const News& news, const Listeners& listeners);
    bool isSubscribed(const QmkRef<IQmkSessionStatus>& listener);

    std::mutex mutex_;  // Guards everything below. Never held while a listener runs or is released.
    std::condition_variable idle_;
    Listeners listeners_;
    std::deque<News> unheard_;
    bool announcing_ = false;
};

}  // namespace quillmark
