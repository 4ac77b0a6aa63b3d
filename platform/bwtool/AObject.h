#pragma once

#include <atomic>
#include <cstdint>

namespace bwtool {

/// A counted object. It starts at count 0: whoever keeps it adds a reference, and the release that brings the
/// count back to 0 destroys it.
class AObject {
public:
    AObject() = default;
    AObject(const AObject&) = delete;
    AObject& operator=(const AObject&) = delete;

    virtual std::int32_t AddRef() { return addRef(); }
    virtual std::int32_t Release() { return release(); }

    virtual std::int32_t addRef() { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }

    virtual std::int32_t release() {
        const std::int32_t remaining = count_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (remaining == 0) delete this;
        return remaining;
    }

    virtual ~AObject() = default;

private:
    std::atomic<std::int32_t> count_{0};
};

}  // namespace bwtool
