#include "bwtool/JoinedThread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "bwtool/ModuleLifetime.h"

namespace bwtool {
namespace detail {

struct ThreadEntry {
    std::function<void()> body;  // Only the thread itself touches it.
    // Guarded by the module's mutex.
    std::thread thread;  // Empty once somebody has taken it to join it.
    bool returned = false;
    bool handedOn = false;
};

}  // namespace detail
namespace {

using detail::ThreadEntry;

/// How long the unload waits for a handed-on thread that is still inside a callback.
constexpr std::chrono::seconds kUnloadWait{2};

/// The module's threads that nobody has joined yet. Never destroyed, because threads may still end while the
/// process destroys its static objects.
struct Threads {
    std::mutex mutex;  // Guards `entries` and what each entry says it guards.
    std::condition_variable bodyReturned;
    std::vector<std::shared_ptr<ThreadEntry>> entries;
};

Threads& threads() {
    static auto* const kThreads = new Threads;
    return *kThreads;
}

void runBody(ThreadEntry& entry) {
    // What the body holds goes with it, so that its owner may be destroyed here, and hand this thread on.
    std::exchange(entry.body, nullptr)();
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    entry.returned = true;
    all.bodyReturned.notify_all();
}

/// Takes the thread of `entry` out of the list, for the caller to join outside the lock.
std::thread takeOut(Threads& all, const std::shared_ptr<ThreadEntry>& entry) {
    std::erase(all.entries, entry);
    return std::move(entry->thread);
}

// On Linux this runs as the process ends, too; on Windows the process's end has ended the threads already.
[[gnu::destructor]] void joinEndedAtUnload() {
    if (!processIsEnding()) JoinedThread::joinEnded(kUnloadWait);
}

}  // namespace

JoinedThread::JoinedThread(std::function<void()> body) {
    joinEnded(std::chrono::milliseconds::zero());
    auto entry = std::make_shared<ThreadEntry>();
    entry->body = std::move(body);
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    all.entries.reserve(all.entries.size() + 1);
    // The thread cannot mark its body returned before it is listed: that takes the lock.
    entry->thread = std::thread([entry] { runBody(*entry); });
    id_ = entry->thread.get_id();
    all.entries.push_back(entry);
    entry_ = std::move(entry);
}

JoinedThread& JoinedThread::operator=(JoinedThread&& other) noexcept {
    if (this != &other) {
        join();
        entry_ = std::move(other.entry_);
        id_ = std::exchange(other.id_, {});
    }
    return *this;
}

void JoinedThread::join() noexcept {
    if (!entry_) return;
    if (runsHere()) return handOn();
    Threads& all = threads();
    std::unique_lock lock(all.mutex);
    std::thread thread = takeOut(all, std::exchange(entry_, nullptr));
    id_ = {};
    lock.unlock();
    if (thread.joinable()) thread.join();  // Else the module has joined it already.
}

void JoinedThread::handOn() noexcept {
    if (!entry_) return;
    Threads& all = threads();
    const std::scoped_lock lock(all.mutex);
    std::exchange(entry_, nullptr)->handedOn = true;
    id_ = {};
}

void JoinedThread::joinEnded(std::chrono::milliseconds timeout) noexcept {
    Threads& all = threads();
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(all.mutex);
    all.bodyReturned.wait_for(lock, timeout, [&] {
        return std::ranges::none_of(all.entries, [&](const auto& entry) {
            return entry->handedOn && !entry->returned && entry->thread.get_id() != self;
        });
    });
    const auto hasEnded = [](const auto& entry) { return entry->returned; };
    for (auto found = std::ranges::find_if(all.entries, hasEnded); found != all.entries.end();
         found = std::ranges::find_if(all.entries, hasEnded)) {
        std::thread thread = takeOut(all, std::shared_ptr(*found));
        lock.unlock();
        thread.join();
        lock.lock();
    }
}

}  // namespace bwtool
