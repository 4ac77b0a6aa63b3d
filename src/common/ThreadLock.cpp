#include "common/ThreadLock.h"

namespace quillmark {
namespace {

thread_local constinit bool slotIsGone = false;

struct Slot {
    ~Slot() { slotIsGone = true; }

    QmkRef<ThreadLock> lock = qmkMake<ThreadLock>();
};

}  // namespace

QmkRef<ThreadLock> ThreadLock::attach() {
    // The destructor of a static or thread-local object may still build events.
    if (slotIsGone) return qmkMake<ThreadLock>();
    thread_local const Slot slot;
    return slot.lock;
}

}  // namespace quillmark
