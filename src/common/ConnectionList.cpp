/*
 * Links events and trackers so that either side can end a connection, and keeps running emissions
 * valid while the lists change. Each connection knows its index in both lists, so removal needs no
 * search. Linking and unlinking hold both locks, taken in address order, so that two threads
 * cannot each hold the lock the other needs. Before an event's vector changes, copyOnWrite gives
 * the emissions that walk it their own copy.
 */
#include "common/ConnectionList.h"

#include <algorithm>
#include <functional>

namespace quillmark {

void AbstractConnection::disconnect() {
    // Made before the guards and so released after them: the lists may drop the last other
    // references, and this object refers to the locks.
    const auto self = qmkShare(this);
    const ScopedLock first(*firstLock_);
    const ScopedLock second(*secondLock_);
    if (!isConnected()) return;
    // The only step that can fail comes before any change.
    event_.list->copyOnWrite();
    event_.list->remove(*this, &AbstractConnection::event_);
    tracker_.list->remove(*this, &AbstractConnection::tracker_);
}

void ConnectionList::connect(ConnectionList& tracker, const QmkRef<AbstractConnection>& connection) {
    const bool oursFirst = std::less<>()(lock_.get(), tracker.lock_.get());
    connection->firstLock_ = oursFirst ? lock_ : tracker.lock_;
    connection->secondLock_ = oursFirst ? tracker.lock_ : lock_;

    const ScopedLock first(*connection->firstLock_);
    const ScopedLock second(*connection->secondLock_);
    copyOnWrite();
    append(connection, &AbstractConnection::event_);
    try {
        tracker.append(connection, &AbstractConnection::tracker_);
    } catch (...) {
        remove(*connection, &AbstractConnection::event_);
        throw;
    }
}

// Here and in disconnectAll the list is unlocked before a connection is disconnected, because the
// connection's other lock may be the one that has to be taken first.
QmkRef<AbstractConnection> ConnectionList::disconnect(const ConnectionList& event, const void* object,
                                                      void (*handler)()) {
    for (;;) {
        QmkRef<AbstractConnection> found;
        {
            const ScopedLock guard(*lock_);
            const auto at = std::find_if(connections_.begin(), connections_.end(), [&](const auto& c) {
                return c->event_.list == &event && c->object_ == object && c->handler_ == handler;
            });
            if (at == connections_.end()) return nullptr;
            found = *at;
        }
        // Held across the check and the disconnect, so that only the caller that really ended the
        // connection returns it. disconnect takes both locks again.
        const ScopedLock first(*found->firstLock_);
        const ScopedLock second(*found->secondLock_);
        if (!found->isConnected()) continue;  // Another thread took this one; there may be a second.
        found->disconnect();
        return found;
    }
}

std::size_t ConnectionList::disconnectAll() {
    for (std::size_t count = 0;; ++count) {
        QmkRef<AbstractConnection> last;
        {
            const ScopedLock guard(*lock_);
            if (connections_.empty()) return count;
            last = connections_.back();
        }
        last->disconnect();
    }
}

void ConnectionList::copyOnWrite() {
    // Goes from the innermost emission outwards. Each one leaves the chain with its copy, and its
    // null list_ keeps its destructor away from the list.
    for (; emission_; emission_ = emission_->outer_) {
        emission_->copy_ = connections_;
        emission_->items_ = emission_->copy_.data();
        emission_->list_ = nullptr;
    }
}

void ConnectionList::append(const QmkRef<AbstractConnection>& connection, Side side) {
    connections_.push_back(connection);
    (*connection).*side = {this, connections_.size() - 1};
    hasConnections_.store(true, std::memory_order_relaxed);
}

void ConnectionList::remove(AbstractConnection& connection, Side side) {
    // Removing B from A, B, C gives C the index 1, swaps to A, C, B and drops B. The caller must
    // hold its own reference, because the connection is still written after pop_back.
    const std::size_t index = (connection.*side).index;
    ((*connections_.back()).*side).index = index;
    std::swap(connections_[index], connections_.back());
    connections_.pop_back();
    connection.*side = {};
    hasConnections_.store(!connections_.empty(), std::memory_order_relaxed);
}

}  // namespace quillmark
