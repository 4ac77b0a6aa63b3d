#pragma once

#include <atomic>
#include <cstdint>

namespace quillmark {

/// A field of a stored row that one thread at a time writes while any other reads it. Readers need a whole
/// value and no ordering. It has the layout of a plain `T`, because `getCell` hands out its address.
template <class T>
class LiveCell {
public:
    LiveCell(T value = {}) : value_(value) {}
    LiveCell(const LiveCell& other) : value_(T(other)) {}

    LiveCell& operator=(const LiveCell& other) { return *this = T(other); }
    LiveCell& operator=(T value) {
        value_.store(value, std::memory_order_relaxed);
        return *this;
    }

    operator T() const { return value_.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<T>::is_always_lock_free && sizeof(std::atomic<T>) == sizeof(T));

    std::atomic<T> value_;
};

/// A set of columns: bit i stands for column i.
using ColumnMask = std::uint64_t;

constexpr ColumnMask columnBit(int column) { return ColumnMask{1} << column; }

/// The columns from `first` up to, but without, `end`.
constexpr ColumnMask columnRange(int first, int end) { return columnBit(end) - columnBit(first); }

}  // namespace quillmark
