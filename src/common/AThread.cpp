#include "common/AThread.h"

#include <system_error>
#include <utility>

namespace quillmark::threading {

bool AThread::start() {
    const std::scoped_lock lock(mutex_);
    if (started_) return true;
    try {
        // Replacing joins the thread of the run before, which has returned from it already.
        thread_ = bwtool::JoinedThread([self = shared_from_this()] { self->threadProc(); });
    } catch (const std::system_error&) {
        return false;
    }
    started_ = running_ = true;
    return true;
}

bool AThread::stop(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (running_) stopRequested_ = true;
    return joinOnceEnded(lock, timeout);
}

bool AThread::joinIfEnded() {
    std::unique_lock lock(mutex_);
    return !thread_.runsHere() && joinOnceEnded(lock, std::chrono::milliseconds::zero());
}

bool AThread::joinOnceEnded(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout) {
    if (!thread_ || thread_.runsHere()) return true;
    if (!ended_.wait_for(lock, timeout, [this] { return !running_; })) return false;
    bwtool::JoinedThread ended = std::move(thread_);
    lock.unlock();
    ended.join();  // All that is left of it is the thread's own end.
    return true;
}

void AThread::threadProc() {
    const int result = run();
    const std::scoped_lock lock(mutex_);
    running_ = false;
    stopRequested_ = false;
    started_ = result == kRunOnce;
    ended_.notify_all();
}

}  // namespace quillmark::threading
