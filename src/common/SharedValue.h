#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace quillmark {

/// A value that is replaced whole while other threads read it. A reader keeps the one that it got.
template <class T>
class SharedValue {
public:
    SharedValue() = default;
    explicit SharedValue(std::shared_ptr<T> value) : value_(std::move(value)) {}

    std::shared_ptr<T> get() const {
        const std::scoped_lock lock(mutex_);
        return value_;
    }

    /// The old value is let go outside the lock.
    void set(std::shared_ptr<T> value) {
        const std::scoped_lock lock(mutex_);
        value_.swap(value);
    }

    /// Stores `value` only if `expected` is still the current value, so that a value made from the one read
    /// before undoes no other writer's.
    bool replace(const std::shared_ptr<T>& expected, std::shared_ptr<T> value) {
        const std::scoped_lock lock(mutex_);
        if (value_ != expected) return false;
        value_.swap(value);
        return true;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> value_;  // Guarded by mutex_.
};

}  // namespace quillmark
