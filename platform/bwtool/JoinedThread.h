#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace bwtool {
namespace detail {
struct ThreadEntry;
}  // namespace detail

/// A thread that is joined, never detached, so that none outlives what ends it. Its owner joins it with
/// `join`, or by destroying or replacing it. An owner that does so on the thread itself, as when an
/// application releases the owner from inside one of the thread's callbacks, cannot wait for it: the thread
/// is then handed on to its module, which joins it once its body has returned, as the module starts its next
/// thread or unloads.
class JoinedThread {
public:
    JoinedThread() noexcept = default;

    /// Runs `body` on a new thread, after joining the module's threads whose bodies have returned.
    /// Throws `std::system_error` when no thread can be made.
    explicit JoinedThread(std::function<void()> body);

    JoinedThread(JoinedThread&& other) noexcept = default;
    /// Joins the thread held before.
    JoinedThread& operator=(JoinedThread&& other) noexcept;
    ~JoinedThread() { join(); }

    /// Waits until the thread has ended, or on the thread itself hands it on. It holds none afterwards.
    void join() noexcept;

    /// Gives the thread up without waiting: it is joined once its body has returned.
    void handOn() noexcept;

    bool runsHere() const noexcept { return id_ == std::this_thread::get_id(); }
    explicit operator bool() const noexcept { return entry_ != nullptr; }

    /// Joins the module's threads whose bodies have returned, whoever holds them, after waiting at most
    /// `timeout` for those handed on. A thread still inside its body by then is left running, so that the end
    /// of the process never waits on a callback that does not return.
    static void joinEnded(std::chrono::milliseconds timeout) noexcept;

private:
    std::shared_ptr<detail::ThreadEntry> entry_;  // Also in the module's list, until the thread is joined.
    std::thread::id id_;
};

}  // namespace bwtool
