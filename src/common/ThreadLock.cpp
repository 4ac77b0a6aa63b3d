#include "common/ThreadLock.h"

#include "bwtool/ThreadSlot.h"

namespace quillmark {
namespace {

void releaseAtThreadEnd(ThreadLock* lock) { lock->release(); }

// Holds one reference to the thread's lock until the thread ends.
using OwnLock = bwtool::ThreadSlot<ThreadLock, &releaseAtThreadEnd>;

}  // namespace

QmkRef<ThreadLock> ThreadLock::attach() {
    if (ThreadLock* const lock = OwnLock::get()) return qmkShare(lock);
    // Also after the thread's slot was given back: the destructor of a static or thread-local object may
    // still build events.
    auto lock = qmkMake<ThreadLock>();
    OwnLock::set(qmkShare(lock.get()).detach());
    return lock;
}

}  // namespace quillmark
