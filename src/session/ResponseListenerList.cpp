/*
 * Changes the listener list by copying it, editing the copy and swapping it in under the lock. A
 * snapshot taken earlier therefore stays as it was, and a listener that has just been removed can
 * still be called by a message that holds an older one.
 */
#include "session/ResponseListenerList.h"

#include <algorithm>
#include <utility>

#include "common/CallbackScope.h"

namespace quillmark {

template <class Change>
void ResponseListenerList::change(Change apply) {
    // The old list goes last and outside the lock: dropping it can run the destructor of a listener.
    const CallbackScope scope;
    std::shared_ptr<const Listeners> old;
    const std::scoped_lock lock(mutex_);
    // If the copy or the edit throws, the current list is untouched.
    auto changed = std::make_shared<Listeners>(*listeners_);
    apply(*changed);
    old = std::exchange(listeners_, std::move(changed));
}

void ResponseListenerList::prepend(IQmkResponseListener& listener) {
    // Nothing checks for duplicates: a listener added twice has two entries and needs two
    // removals.
    change([&](Listeners& listeners) { listeners.insert(listeners.begin(), qmkShare(&listener)); });
}

void ResponseListenerList::append(IQmkResponseListener& listener) {
    change([&](Listeners& listeners) { listeners.push_back(qmkShare(&listener)); });
}

void ResponseListenerList::remove(const IQmkResponseListener& listener) {
    change([&](Listeners& listeners) {
        // Listeners are compared by address, and one that is not in the list changes nothing.
        const auto found = std::find_if(listeners.begin(), listeners.end(),
                                        [&](const auto& held) { return held.get() == &listener; });
        if (found != listeners.end()) listeners.erase(found);
    });
}

void ResponseListenerList::clear() {
    change([](Listeners& listeners) { listeners.clear(); });
}

}  // namespace quillmark
