#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "common/LinkGate.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

/// The messaging sessions that the logins of one session context have let go. Freeing one joins its delivery
/// thread, and so waits for a delivery that is under way, whose callback may be waiting for the caller; so a
/// link is let go here only once no delivery of its own is inside the library, and otherwise kept until a
/// later retirement finds it so, or the context goes. Every delivery to the library's listeners holds the
/// context, so none is inside then, and the application's release of a session returns with those threads
/// ended.
class ClosedLinks {
public:
    struct Link {
        std::shared_ptr<wiremsg::IUserSession> session;
        std::shared_ptr<LinkGate> gate;
    };

    /// Takes `links`, whose gates are closed, and lets go of every link that no delivery is inside.
    void retire(std::vector<Link> links) {
        std::unique_lock lock(mutex_);
        for (Link& link : links) {
            if (link.session) kept_.push_back(std::move(link));
        }
        links.clear();
        std::erase_if(kept_, [&](Link& link) {
            if (!link.gate->isQuiet()) return false;
            links.push_back(std::move(link));
            return true;
        });
        lock.unlock();  // They are freed as `links` goes, outside the lock.
    }

private:
    std::mutex mutex_;
    std::vector<Link> kept_;  // Guarded by mutex_.
};

}  // namespace quillmark
