/*
 * Connects an application's listener to one table event, or disconnects it. Both directions go
 * through one switch that pairs the topic's event with the relay for the matching callback, so the
 * handler that is removed is the same function that was connected. Each subscription holds a
 * reference to the listener.
 */
#include "tables/TableListenerEvents.h"

#include "common/CallbackScope.h"

namespace quillmark {
namespace {

/// The handler that passes an event on to one callback of a listener.
template <auto Callback>
struct Relay;

template <class... Arguments, void (IQmkTableListener::*Callback)(Arguments...)>
struct Relay<Callback> {
    static void call(IQmkTableListener* listener, Arguments... arguments) {
        callApplication([&] { (listener->*Callback)(arguments...); });
    }
};

}  // namespace

TableListenerEvents::Topic TableListenerEvents::topicOf(QmkUpdateType kind) {
    switch (kind) {
        case QmkUpdateType::INSERT: return Topic::Added;
        case QmkUpdateType::UPDATE: return Topic::Changed;
        case QmkUpdateType::DELETE: return Topic::Deleted;
        default: return Topic::None;
    }
}

// The relay is passed as an empty object whose type alone matters: the lambda deduces `Handler`
// and names its static `call` at compile time. For `None` the action never runs, so `subscribe`
// takes no reference.
template <class Action>
void TableListenerEvents::withEventOf(Topic topic, Action action) {
    switch (topic) {
        case Topic::Added: return action(added, Relay<&IQmkTableListener::onAdded>());
        case Topic::Changed: return action(changed, Relay<&IQmkTableListener::onChanged>());
        case Topic::Deleted: return action(deleted, Relay<&IQmkTableListener::onDeleted>());
        case Topic::Status: return action(status, Relay<&IQmkTableListener::onStatusChanged>());
        case Topic::EachRow: return action(eachRow, Relay<&IQmkTableListener::onEachRow>());
        case Topic::None: return;
    }
}

void TableListenerEvents::subscribe(Topic topic, IQmkTableListener* listener) {
    if (!listener) return;
    withEventOf(topic, [&]<class Handler>(auto& event, Handler) {
        listener->addRef();
        event.template connectFunction<&Handler::call>(tracker_, listener);
    });
}

void TableListenerEvents::unsubscribe(Topic topic, IQmkTableListener* listener) {
    withEventOf(topic, [&]<class Handler>(auto& event, Handler) {
        // A listener may unsubscribe from inside its own callback, which must not outlast it.
        if (const auto connection = tracker_.disconnect<&Handler::call>(event, listener)) {
            // Adopts the reference that `subscribe` added, without a new `addRef`, so the count
            // balances. If no connection is found, nothing is given back.
            connection->keepUntilFreed(qmkAdopt(listener));
        }
    });
}

}  // namespace quillmark
