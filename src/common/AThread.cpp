/*
 * Runs a job on its own thread and tracks it by flags under one mutex. start makes a thread that
 * shares ownership of the job, threadProc records the end of the run and wakes the waiters, and
 * join waits for that before it joins the thread with the mutex released.
 */
#include "common/AThread.h"

#include <system_error>
#include <utility>

namespace quillmark::threading {

bool AThread::start() {
    const std::scoped_lock lock(mutex_);
    if (started_) return true;
    if (cancelled_) return false;
    try {
        // Replacing joins the thread of the run before, which has returned from it already.
        thread_ = bwtool::JoinedThread([self = shared_from_this()] { self->threadProc(); });
    } catch (const std::system_error&) {
        toStart_ = false;
        ended_.notify_all();
        return false;
    }
    toStart_ = false;
    // A run that returns at once still waits for the mutex in threadProc, so these cannot
    // overwrite its result.
    started_ = running_ = true;
    return true;
}

bool AThread::stop(std::chrono::milliseconds timeout) {
    requestStop();
    return join(Clock::now() + timeout);
}

void AThread::requestStop() {
    const std::scoped_lock lock(mutex_);
    // Set only during a run, so that a late request does not stop the next one.
    if (running_) stopRequested_ = true;
    if (std::exchange(toStart_, false)) cancelled_ = true;
    ended_.notify_all();
}

bool AThread::join(Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return thread_.runsHere() || joinOnceEnded(lock, deadline);
}

bool AThread::joinIfEnded() {
    std::unique_lock lock(mutex_);
    return !thread_.runsHere() && joinOnceEnded(lock, Clock::now());
}

bool AThread::joinOnceEnded(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) {
    if (!ended_.wait_until(lock, deadline, [this] { return !running_ && !toStart_; })) return false;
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
    // After any other result, start may run the job again.
    started_ = result == kRunOnce;
    ended_.notify_all();
}

}  // namespace quillmark::threading
