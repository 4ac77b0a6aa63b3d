#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "common/RefCounted.h"
#include "common/ThreadLock.h"

namespace quillmark {

class ConnectionList;

/// One link between an event and a tracker. Each of the two lists holds a reference while it is connected.
class AbstractConnection : public CThreadSafeAddRefImpl {
public:
    /// Takes it out of both lists, in constant time. Does nothing the second time.
    void disconnect();

    /// Gives the connection a reference to release when it is freed, that is, once no emission can call it.
    void keepUntilFreed(QmkRef<IAddRef> object) { kept_ = std::move(object); }

protected:
    /// The handler with its argument list erased; together with the object it identifies the connection.
    using Handler = void (*)();

    AbstractConnection(void* object, Handler handler) : object_(object), handler_(handler) {}

    /// The caller holds the event's lock.
    bool isConnected() const { return event_.list != nullptr; }

    void* const object_;
    const Handler handler_;

private:
    friend class ConnectionList;

    struct Place {
        ConnectionList* list = nullptr;
        std::size_t index = 0;
    };

    // The locks of the two lists, the lower address first: always taken in this order.
    QmkRef<ThreadLock> firstLock_;
    QmkRef<ThreadLock> secondLock_;
    // `list` is written under both locks, so either is enough to read it; `index` is guarded by its list.
    Place event_;
    Place tracker_;
    QmkRef<IAddRef> kept_;
};

/// The connections of an event or of a tracker. Destroying the list disconnects them all.
class ConnectionList {
public:
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;

    /// Returns how many connections there were.
    std::size_t disconnectAll();

protected:
    using Connections = std::vector<QmkRef<AbstractConnection>>;

    /// One emission in progress; it holds the list's lock. It walks the list's own vector until something is
    /// about to change that, and a copy from then on, so an undisturbed emission copies nothing.
    class Emission {
    public:
        explicit Emission(ConnectionList& list)
            : guard_(*list.lock_),
              list_(&list),
              outer_(std::exchange(list.emission_, this)),
              items_(list.connections_.data()),
              size_(list.connections_.size()) {}

        ~Emission() {
            if (list_) list_->emission_ = outer_;
        }

        std::size_t size() const { return size_; }
        AbstractConnection& operator[](std::size_t index) const { return *items_[index]; }

    private:
        friend class ConnectionList;

        const ScopedLock guard_;
        ConnectionList* list_;  // Null once the emission has its own copy: the list may be gone by then.
        Emission* const outer_;
        const QmkRef<AbstractConnection>* items_;
        const std::size_t size_;
        Connections copy_;
    };

    explicit ConnectionList(QmkRef<ThreadLock> lock) : lock_(std::move(lock)) {}
    ~ConnectionList() { disconnectAll(); }

    /// Links `connection` into this event and into `tracker`.
    void connect(ConnectionList& tracker, const QmkRef<AbstractConnection>& connection);

    /// Disconnects, and returns, the first connection of this tracker from `event` to that handler.
    QmkRef<AbstractConnection> disconnect(const ConnectionList& event, const void* object, void (*handler)());

    /// A hint that needs no lock.
    bool hasConnections() const { return hasConnections_.load(std::memory_order_relaxed); }

private:
    friend class AbstractConnection;
    using Side = AbstractConnection::Place AbstractConnection::*;

    // These need the lock held.
    void copyOnWrite();
    void append(const QmkRef<AbstractConnection>& connection, Side side);
    void remove(AbstractConnection& connection, Side side);

    const QmkRef<ThreadLock> lock_;
    Connections connections_;       // Guarded by lock_.
    Emission* emission_ = nullptr;  // The innermost one that still walks connections_. Guarded by lock_.
    std::atomic<bool> hasConnections_{false};
};

}  // namespace quillmark
