#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "bwtool/ThreadSlot.h"

namespace quillmark {

/// A reader's announcement of the one object that it is looking at. The reader announces a pointer, then
/// checks that the object is still linked; a writer unlinks an object, then checks that nobody has announced
/// it. One of the two must see the other. A thread has one announcement, so a `Hazard` never spans a call to
/// foreign code.
class Hazard {
public:
    Hazard() : slot_(ownSlot()) {}
    ~Hazard() { slot_.announced.store(nullptr, std::memory_order_release); }
    Hazard(const Hazard&) = delete;
    Hazard& operator=(const Hazard&) = delete;

    void announce(const void* object) { slot_.announced.store(object); }

    static bool isAnnounced(const void* object);

private:
    // A cache line each, so that readers do not slow one another. Slots are reused but never freed.
    struct alignas(64) Slot {
        std::atomic<const void*> announced{nullptr};
        std::atomic<bool> taken{true};
        Slot* next = nullptr;
    };

    static Slot& ownSlot() {
        Slot* const slot = OwnSlot::get();
        return slot ? *slot : claimSlot();
    }
    static Slot& claimSlot();
    static void giveBack(Slot* slot) { slot->taken.store(false); }

    // The slot that the calling thread has claimed, until the thread ends.
    using OwnSlot = bwtool::ThreadSlot<Slot, &giveBack>;

    static inline constinit std::atomic<Slot*> slots_{nullptr};

    Slot& slot_;
};

/// Frees unlinked objects as soon as no reader has announced them: nearly always at once, else at a later
/// `retire`. It holds back no more than about one object for each reading thread.
class Reclaimer {
public:
    using Deleter = void (*)(void*);

    /// There are no readers any more.
    ~Reclaimer();

    void retire(void* object, Deleter deleter);

private:
    struct Retired {
        void* object;
        Deleter deleter;
    };

    std::atomic<bool> holdsAny_{false};
    std::mutex mutex_;
    std::vector<Retired> heldBack_;  // Guarded by mutex_.
};

}  // namespace quillmark
