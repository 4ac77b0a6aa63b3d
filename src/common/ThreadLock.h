#pragma once

#include <atomic>
#include <mutex>

#include "common/RefCounted.h"

namespace quillmark {

/// The recursive lock that the events built on one thread share. Each thread's slot holds one reference until
/// the thread ends; the lock lives on while events, connections or a holder of the lock still refer to it.
class ThreadLock final : public CThreadSafeAddRefImpl {
public:
    /// The calling thread's lock, made on first use. Dropping the result is the matching detach.
    static QmkRef<ThreadLock> attach();

    void lock() {
        if (owner_.load(std::memory_order_relaxed) != &threadToken_) {
            // What the holder does may destroy every list that refers to this lock.
            addRef();
            mutex_.lock();
            owner_.store(&threadToken_, std::memory_order_relaxed);
        }
        ++depth_;
    }

    void unlock() {
        if (--depth_ > 0) return;
        owner_.store(nullptr, std::memory_order_relaxed);
        mutex_.unlock();
        release();
    }

private:
    // Its address tells the threads apart. Entering again costs no atomic write, which matters because one
    // tick enters the lock several times for each open trade.
    static inline thread_local constinit const char threadToken_ = 0;

    std::mutex mutex_;
    std::atomic<const char*> owner_{nullptr};
    int depth_ = 0;  // Guarded by mutex_.
};

using ScopedLock = std::lock_guard<ThreadLock>;

}  // namespace quillmark
