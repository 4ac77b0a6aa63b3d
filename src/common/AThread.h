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
/// From the moment it is made until its run has returned, a job counts as running, started or not.
class AThread : public std::enable_shared_from_this<AThread> {
public:
    using Clock = std::chrono::steady_clock;

    /// How long an owner waits for its jobs before it lets them finish alone.
    static constexpr std::chrono::milliseconds kStopWait{30'000};

    virtual ~AThread() = default;

    /// True when a thread was started, now or before; false when none can be made, or when the job was asked
    /// to stop before it started.
    virtual bool start();

    /// Asks the job to stop and joins it, as `requestStop` and `join` do.
    virtual bool stop(std::chrono::milliseconds timeout);

    /// Asks the job to stop, without waiting. A job that has not started yet never will.
    void requestStop();

    /// Waits until `deadline` for the job's run to return, and joins its thread; false when it is still
    /// running then, or still to be started. On the job's own thread it returns true at once, and the thread
    /// is joined after it ends.
    bool join(Clock::time_point deadline);

    /// `join` without waiting; false on the job's own thread, where it runs still.
    bool joinIfEnded();

protected:
    /// Returned by `run` when the job is never to be started again.
    static constexpr int kRunOnce = -2;

    virtual int run() = 0;

    bool stopRequested() const { return stopRequested_; }

private:
    void threadProc();
    bool joinOnceEnded(std::unique_lock<std::mutex>& lock, Clock::time_point deadline);

    std::atomic<bool> stopRequested_{false};

    std::mutex mutex_;  // Guards everything below.
    std::condition_variable ended_;
    bwtool::JoinedThread thread_;  // The latest, until it is joined.
    bool toStart_ = true;          // Neither started nor asked to stop yet.
    bool cancelled_ = false;       // Asked to stop before it ever started.
    bool running_ = false;
    bool started_ = false;  // A thread runs the job, or has run it for good.
};

}  // namespace quillmark::threading
