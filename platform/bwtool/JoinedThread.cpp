#include "bwtool/JoinedThread.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "bwtool/ModuleLifetime.h"

namespace bwtool {
namespace detail {

struct Body {
    bool returned = false;  // Guarded by the module's mutex.
};

}  // namespace detail
namespace {

using detail::Body;

/// How long the unloads of a module wait, in all, for threads handed on that are still inside a callback.
constexpr std::chrono::seconds kUnloadWait{2};

struct HandedOn {
    std::thread thread;
    std::shared_ptr<Body> body;
};

/// The threads of the module that their owners handed on. Never destroyed, because threads may still end
/// while the process destroys its static objects.
struct Threads {
    std::mutex mutex;  // Guards everything below, and what each body says it guards.
    std::condition_variable bodyReturned;
    // With room for every thread that an owner holds, so that handing one on never fails.
    std::vector<HandedOn> handedOn;
    std::size_t held = 0;  // The threads that owners hold.
    std::optional<JoinedThread::Clock::time_point> unloadDeadline;
};

Threads& threads() {
    static auto* const kThreads = new Threads;
    return *kThreads;
}

void markReturned(Body& body) {
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    body.returned = true;
    all.bodyReturned.notify_all();
}

// On Linux this runs as the process ends, too; on Windows the process's end has ended the threads already.
[[gnu::destructor]] void joinHandedOnAtUnload() {
    if (!processIsEnding()) JoinedThread::joinHandedOn(JoinedThread::unloadDeadline());
}

}  // namespace

JoinedThread::JoinedThread(std::function<void()> body) {
    joinHandedOn(Clock::now());
    auto state = std::make_shared<Body>();
    Threads& all = threads();
    {
        const std::scoped_lock lock(all.mutex);
        all.handedOn.reserve(all.handedOn.size() + all.held + 1);
        ++all.held;
    }
    try {
        // What the body holds goes with it, so that its owner may be destroyed here, and hand this thread on.
        thread_ = std::thread([state, body = std::move(body)]() mutable {
            std::exchange(body, nullptr)();
            markReturned(*state);
        });
    } catch (...) {
        const std::scoped_lock lock(all.mutex);
        --all.held;
        throw;
    }
    body_ = std::move(state);
}

JoinedThread& JoinedThread::operator=(JoinedThread&& other) noexcept {
    if (this != &other) {
        join();
        thread_ = std::move(other.thread_);
        body_ = std::move(other.body_);
    }
    return *this;
}

void JoinedThread::join() noexcept {
    if (!thread_.joinable()) return;
    if (runsHere()) return handOn();
    thread_.join();
    body_.reset();
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    --all.held;
}

void JoinedThread::handOn() noexcept {
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    --all.held;
    all.handedOn.push_back({std::move(thread_), std::move(body_)});
}

void JoinedThread::joinHandedOn(Clock::time_point deadline) noexcept {
    Threads& all = threads();
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(all.mutex);
    all.bodyReturned.wait_until(lock, deadline, [&] {
        return std::ranges::all_of(all.handedOn, [&](const HandedOn& entry) {
            return entry.body->returned || entry.thread.get_id() == self;
        });
    });
    const auto hasReturned = [](const HandedOn& entry) { return entry.body->returned; };
    for (auto found = std::ranges::find_if(all.handedOn, hasReturned); found != all.handedOn.end();
         found = std::ranges::find_if(all.handedOn, hasReturned)) {
        std::thread ended = std::move(found->thread);
        all.handedOn.erase(found);
        lock.unlock();
        ended.join();  // All that is left of it is the thread's own end.
        lock.lock();
    }
}

JoinedThread::Clock::time_point JoinedThread::unloadDeadline() noexcept {
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    if (!all.unloadDeadline) all.unloadDeadline = Clock::now() + kUnloadWait;
    return *all.unloadDeadline;
}

}  // namespace bwtool
