#pragma once

#include <functional>
#include <utility>

#include "common/ConnectionList.h"

namespace quillmark {

template <class... Arguments>
class Event;

/// The receiver's record of its connections: destroying it disconnects them from their events.
class ConnectionTracker : public ConnectionList {
public:
    explicit ConnectionTracker(QmkRef<ThreadLock> lock = ThreadLock::attach())
        : ConnectionList(std::move(lock)) {}

    /// Ends the first connection of this tracker from `event` to `Function` of `object`, and returns it; null
    /// when there is none.
    template <auto Function, class Object, class... Arguments>
    QmkRef<AbstractConnection> disconnect(Event<Arguments...>& event, Object* object) {
        using Handler = void (*)();
        return ConnectionList::disconnect(
            event, object,
            reinterpret_cast<Handler>(&Event<Arguments...>::template invoke<Function, Object>));
    }
};

/// A signal that calls its handlers on the emitting thread, with its lock held, in connection order (a
/// disconnection moves the last connection into the freed place).
///
/// A handler may connect, disconnect, emit again and destroy the event. A connection made during an emission
/// is not called by it, and one that is disconnected is not called after that.
template <class... Arguments>
class Event : public ConnectionList {
public:
    explicit Event(QmkRef<ThreadLock> lock = ThreadLock::attach()) : ConnectionList(std::move(lock)) {}

    /// Connects `Function`: a member function of `object`, or a function that takes `object` first.
    /// The result need be kept only to disconnect without a search.
    template <auto Function, class Object>
    QmkRef<AbstractConnection> connectFunction(ConnectionTracker& tracker, Object* object) {
        QmkRef<AbstractConnection> connection = qmkMake<Connection>(object, &invoke<Function, Object>);
        connect(tracker, connection);
        return connection;
    }

    void emit(Arguments... arguments) {
        const Emission emission(*this);
        for (std::size_t i = 0; i < emission.size(); ++i) {
            static_cast<Connection&>(emission[i]).call(arguments...);
        }
    }

    using ConnectionList::hasConnections;

private:
    friend class ConnectionTracker;
    using Invoker = void (*)(void*, Arguments...);

    class Connection final : public AbstractConnection {
    public:
        Connection(void* object, Invoker invoker)
            : AbstractConnection(object, reinterpret_cast<Handler>(invoker)) {}

        void call(Arguments... arguments) const {
            if (isConnected()) reinterpret_cast<Invoker>(handler_)(object_, arguments...);
        }
    };

    template <auto Function, class Object>
    static void invoke(void* object, Arguments... arguments) {
        std::invoke(Function, static_cast<Object*>(object), arguments...);
    }
};

}  // namespace quillmark
