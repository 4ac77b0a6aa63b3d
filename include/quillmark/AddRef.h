#pragma once

#include <atomic>
#include <cstdint>

/// The base of every interface: an object that lives for as long as someone holds a reference to it.
///
/// An object that an operation returns, directly or through an out parameter, carries one reference for the
/// caller, who must release it; `QmkRef` does that for you. An object passed to an operation or to a callback
/// is only lent. A returned text belongs to the object that returned it and lives as long as that object.
///
/// Anything you hold stays safe to call and to release after logout and after its session is gone.
/// Applications call the operations by slot, so their order in each interface never changes.
class IAddRef {
public:
    virtual ~IAddRef() = default;

    /// Takes a reference and returns the new count. Safe from any thread.
    virtual std::int32_t addRef() = 0;

    /// Gives up a reference and returns the new count; at 0 the object is destroyed. Safe from any thread.
    virtual std::int32_t release() = 0;
};

/// Implements the counting of `Interface`. Derive your listeners from it and make them with `qmkMake`.
/// A new object has count 1, which belongs to its creator.
template <class Interface>
class TThreadSafeAddRefImpl : public Interface {
public:
    TThreadSafeAddRefImpl() = default;
    TThreadSafeAddRefImpl(const TThreadSafeAddRefImpl&) = delete;
    TThreadSafeAddRefImpl& operator=(const TThreadSafeAddRefImpl&) = delete;

    std::int32_t addRef() override { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }

    std::int32_t release() override {
        const std::int32_t remaining = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (remaining == 0) delete this;
        return remaining;
    }

private:
    std::atomic<std::int32_t> count_{1};
};
