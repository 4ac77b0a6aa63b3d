#include "bwtool/JoinedThread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace bwtool {
namespace detail {

struct ThreadBody {
    std::function<void()> run;
    bool returned = false;  // Guarded by the hand-off's mutex.
};

}  // namespace detail
namespace {

using detail::ThreadBody;

struct HandedOn {
    std::thread thread;
    std::shared_ptr<ThreadBody> body;
};

/// The threads handed on, and the news that a body has returned. Never destroyed, because threads may still
/// end while the process destroys its static objects.
struct HandOff {
    std::mutex mutex;  // Guards `threads` and each body's `returned`.
    std::condition_variable bodyReturned;
    std::vector<HandedOn> threads;
};

HandOff& handOff() {
    static auto* const kHandOff = new HandOff;
    return *kHandOff;
}

void runBody(ThreadBody& body) {
    // What the body holds goes with it, so that its owner may be destroyed here, and hand this thread on.
    std::exchange(body.run, nullptr)();
    HandOff& off = handOff();
    const std::scoped_lock lock(off.mutex);
    body.returned = true;
    off.bodyReturned.notify_all();
}

}  // namespace

JoinedThread::JoinedThread(std::function<void()> body) {
    joinHandedOn(std::chrono::milliseconds::zero());
    body_ = std::make_shared<ThreadBody>(ThreadBody{std::move(body)});
    thread_ = std::thread([shared = body_] { runBody(*shared); });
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
}

void JoinedThread::handOn() noexcept {
    if (!thread_.joinable()) return;
    HandOff& off = handOff();
    const std::scoped_lock lock(off.mutex);
    try {
        off.threads.reserve(off.threads.size() + 1);
    } catch (const std::bad_alloc&) {
        thread_.detach();  // Only when memory has run out: the thread ends by itself all the same.
        return;
    }
    off.threads.push_back({std::move(thread_), std::move(body_)});
}

void JoinedThread::joinHandedOn(std::chrono::milliseconds timeout) noexcept {
    HandOff& off = handOff();
    const auto self = std::this_thread::get_id();
    const auto canJoin = [&](const HandedOn& ending) {
        return ending.body->returned && ending.thread.get_id() != self;
    };
    std::unique_lock lock(off.mutex);
    off.bodyReturned.wait_for(lock, timeout, [&] {
        return std::ranges::all_of(off.threads, [&](const HandedOn& ending) {
            return ending.body->returned || ending.thread.get_id() == self;
        });
    });
    for (auto found = std::ranges::find_if(off.threads, canJoin); found != off.threads.end();
         found = std::ranges::find_if(off.threads, canJoin)) {
        std::swap(*found, off.threads.back());
        HandedOn ending = std::move(off.threads.back());
        off.threads.pop_back();
        lock.unlock();
        ending.thread.join();
        lock.lock();
    }
}

}  // namespace bwtool
