#pragma once

#include <atomic>
#include <mutex>
#include <utility>

namespace quillmark {

/// Whether a login still holds one of its links, and whether any delivery of that link is inside the library.
/// Once the login has let the link go, no delivery enters; when the last one has left, the link can be freed
/// without waiting for a callback. Safe from any thread.
class LinkGate {
public:
    /// One delivery inside the library, while the pass lasts; an empty pass when the link was let go.
    class Pass {
    public:
        Pass(Pass&& other) noexcept : gate_(std::exchange(other.gate_, nullptr)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        Pass& operator=(Pass&&) = delete;
        ~Pass() {
            if (gate_) gate_->leave();
        }

        explicit operator bool() const { return gate_ != nullptr; }

    private:
        friend class LinkGate;
        explicit Pass(LinkGate* gate) : gate_(gate) {}

        LinkGate* gate_;
    };

    Pass enter() {
        const std::scoped_lock lock(mutex_);
        if (!held_) return Pass(nullptr);
        ++inside_;
        return Pass(this);
    }

    /// The login lets the link go: no delivery enters from now on.
    void close() {
        const std::scoped_lock lock(mutex_);
        held_ = false;
    }

    bool isHeld() const { return held_; }

    /// Let go, with no delivery left inside.
    bool isQuiet() const {
        const std::scoped_lock lock(mutex_);
        return !held_ && inside_ == 0;
    }

private:
    void leave() {
        const std::scoped_lock lock(mutex_);
        --inside_;
    }

    mutable std::mutex mutex_;  // Guards inside_, and the writes of held_.
    std::atomic<bool> held_{true};
    int inside_ = 0;
};

}  // namespace quillmark
