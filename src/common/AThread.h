#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "bwtool/JoinedThread.h"

namespace quillmark::threading {

/// A job on a thread of its own. Hold it in a `std::shared_ptr`: the thread keeps one too while the job runs,
/// so that the job may release its owner. The owner ends the thread with `stop`, or by letting the job go
/// once it has run; a job that its owner gives up while it still runs is joined by the library when it ends.
class AThread : public std::enable_shared_from_this<AThread> {
public:
    /// How long an owner waits for a job before it lets the job finish alone.
    static constexpr std::chrono::milliseconds kStopWait{30'000};

    virtual ~AThread() = default;

    /// True when a thread was started, now or before; false when none can be made.
    virtual bool start();

    /// Asks the job to stop, waits for it, and joins its thread; false when it is still running after
    /// `timeout`. On the job's own thread it returns true at once, and the thread is joined after it ends.
    virtual bool stop(std::chrono::milliseconds timeout);

    /// Joins the thread if the job has ended, as `stop` does; false while the job runs, as it does on its own
    /// thread.
    bool joinIfEnded();

protected:
    /// Returned by `run` when the job is never to be started again.
    static constexpr int kRunOnce = -2;

    virtual int run() = 0;

    bool stopRequested() const { return stopRequested_; }

private:
    void threadProc();
    bool joinOnceEnded(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout);

    std::atomic<bool> stopRequested_{false};

    std::mutex mutex_;  // Guards everything below.
    std::condition_variable ended_;
    bwtool::JoinedThread thread_;  // The latest, until it is joined.
    bool running_ = false;
    bool started_ = false;
};

}  // namespace quillmark::threading
