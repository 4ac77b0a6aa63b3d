#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace bwtool {
namespace detail {
struct Body;
}  // namespace detail

/// A thread that is joined, never detached, so that none outlives what ends it. Its owner alone holds it, and
/// joins it with `join`, or by destroying or replacing it; once that returns, the thread has ended, its
/// thread-local ends included. An owner that does so on the thread itself, as when an application releases
/// the owner from inside one of the thread's callbacks, cannot wait for it: the thread is then handed on to
/// its module, which joins it once its body has returned, as the module starts its next thread or unloads.
class JoinedThread {
public:
    using Clock = std::chrono::steady_clock;

    JoinedThread() noexcept = default;

    /// Runs `body` on a new thread, after joining the threads handed on whose bodies have returned.
    /// Throws `std::system_error` when no thread can be made.
    explicit JoinedThread(std::function<void()> body);

    JoinedThread(JoinedThread&& other) noexcept = default;
    /// Joins the thread held before.
    JoinedThread& operator=(JoinedThread&& other) noexcept;
    ~JoinedThread() { join(); }

    /// Waits until the thread has ended, or on the thread itself hands it on. It holds none afterwards.
    void join() noexcept;

    bool runsHere() const noexcept { return thread_.get_id() == std::this_thread::get_id(); }
    explicit operator bool() const noexcept { return thread_.joinable(); }

    /// Joins the threads handed on whose bodies have returned, after waiting until `deadline` for the others.
    /// A thread still inside its body by then is left running, so that the end of the process never waits on
    /// a callback that does not return.
    static void joinHandedOn(Clock::time_point deadline) noexcept;

    /// The deadline of this module's unload, fixed by the first call: however often the module is unloaded,
    /// and however many waits an unload makes, together they wait 2 seconds at most.
    static Clock::time_point unloadDeadline() noexcept;

private:
    void handOn() noexcept;

    std::thread thread_;
    std::shared_ptr<detail::Body> body_;  // Shared with the thread, which marks it returned.
};

}  // namespace bwtool
