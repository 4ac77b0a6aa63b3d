/*
 * Implements the thread key with POSIX thread-specific data, turning returned error codes into
 * `std::system_error`.
 */
#include <pthread.h>

#include <system_error>

#include "bwtool/ThreadSlot.h"

namespace bwtool::detail {

ThreadKey::ThreadKey(Action atThreadEnd) {
    pthread_key_t key;
    if (const int error = pthread_key_create(&key, atThreadEnd)) {
        throw std::system_error(error, std::generic_category(), "pthread_key_create");
    }
    key_ = key;
}

// `ThreadSlot::set` stores its value after this returns, so a throw leaves it unchanged.
void ThreadKey::set(void* value) const {
    if (const int error = pthread_setspecific(static_cast<pthread_key_t>(key_), value)) {
        throw std::system_error(error, std::generic_category(), "pthread_setspecific");
    }
}

}  // namespace bwtool::detail
