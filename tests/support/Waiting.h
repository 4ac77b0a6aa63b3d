#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quillmark::test {

/// Generous, because it only ever runs out when a test is about to fail.
inline constexpr std::chrono::seconds kDeadline{20};

/// Whether `condition`, which nothing signals, comes true before the deadline.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

/// Collects what happens on other threads, in order.
template <class Entry>
class Journal {
public:
    void add(Entry entry) {
        const std::scoped_lock lock(mutex_);
        entries_.push_back(std::move(entry));
        changed_.notify_all();
    }

    /// Waits for the next `count` entries and removes them; fewer when the deadline passes.
    std::vector<Entry> take(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kDeadline, [&] { return entries_.size() >= count; });
        const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(std::min(count, entries_.size()));
        std::vector<Entry> taken(entries_.begin(), end);
        entries_.erase(entries_.begin(), end);
        return taken;
    }

    /// Removes whatever is there, without waiting.
    std::vector<Entry> takeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(entries_, {});
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;  // Guarded by mutex_.
};

/// Lets one thread wait until another has come to a certain point. It stays open.
class Gate {
public:
    void open() {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

    /// False when the deadline passes first.
    bool wait() {
        std::unique_lock lock(mutex_);
        return opened_.wait_for(lock, kDeadline, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;  // Guarded by mutex_.
};

}  // namespace quillmark::test
