#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace quillmark::threading {

/// A job on a thread of its own. Hold it in a `std::shared_ptr`: the thread keeps one too, so a job that
/// nobody waits for runs to its end and is destroyed then.
class AThread : public std::enable_shared_from_this<AThread> {
public:
    /// How long an owner waits for a job before it lets the job finish alone.
    static constexpr std::chrono::milliseconds kStopWait{30'000};

    virtual ~AThread() = default;

    /// True when a thread was started, now or before; false when none can be made.
    virtual bool start();

    /// Asks the job to stop and waits for it; false when it is still running after `timeout`.
    /// On the job's own thread it returns true at once.
    virtual bool stop(std::chrono::milliseconds timeout);

protected:
    /// Returned by `run` when the job is never to be started again.
    static constexpr int kRunOnce = -2;

    virtual int run() = 0;

    bool stopRequested() const { return stopRequested_; }

private:
    void threadProc();

    std::atomic<bool> stopRequested_{false};

    std::mutex mutex_;  // Guards everything below.
    std::condition_variable ended_;
    std::thread::id threadId_;  // Of the running thread; none while there is none.
    bool started_ = false;
};

}  // namespace quillmark::threading
