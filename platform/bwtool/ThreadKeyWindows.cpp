/*
 * Implements the thread key with fiber-local storage, throwing the Windows error code as
 * `std::system_error` on failure.
 */
#include <windows.h>

#include <system_error>

#include "bwtool/ThreadSlot.h"

namespace bwtool::detail {

ThreadKey::ThreadKey(Action atThreadEnd) : key_(FlsAlloc(atThreadEnd)) {
    if (key_ == FLS_OUT_OF_INDEXES)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

// Null on a thread that has set nothing yet.
void* ThreadKey::get() const { return FlsGetValue(key_); }

void ThreadKey::set(void* value) const {
    if (!FlsSetValue(key_, value))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

}  // namespace bwtool::detail
