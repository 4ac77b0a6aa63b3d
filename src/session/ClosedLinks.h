#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "wiremsg/UserSession.h"

namespace quillmark {

/// The messaging sessions that the library has closed last, kept until it closes more or the session's
/// context goes. Freeing one joins its delivery thread, which waits for a delivery under way, and could be
/// that very thread; every delivery to the library's listeners holds the context, so none is under way when
/// the context goes, and the application's release of a session returns with those threads ended.
class ClosedLinks {
public:
    using Link = std::shared_ptr<wiremsg::IUserSession>;

    /// Frees the links closed before, whose deliveries ended long since.
    void retire(std::vector<Link> links) {
        std::unique_lock lock(mutex_);
        std::swap(links, links_);
        lock.unlock();  // The earlier links are freed as `links` goes, outside the lock.
    }

private:
    std::mutex mutex_;
    std::vector<Link> links_;  // Guarded by mutex_.
};

}  // namespace quillmark
