#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/Event.h"
#include "stores/ConcurrentHashTable.h"
#include "stores/MapValue.h"

namespace quillmark {

/// A concurrent map from text keys to non-null values that announces its changes. Reads take no lock.
///
/// The inserted, updated and removed events fire with the key's bucket still locked and the old value still
/// alive, so their handlers may read this map but never write to it.
template <class Value>
class TObservableHashMap {
    using Traits = MapValue<Value>;

public:
    using Pointer = typename Traits::Pointer;
    using Found = typename Traits::Found;

    explicit TObservableHashMap(const QmkRef<ThreadLock>& lock = ThreadLock::attach())
        : eachRow(lock), inserted(lock), updated(lock), removed(lock), found(lock), tracker(lock) {}

    /// False, with nothing changed, when the key is present.
    bool insert(std::string_view key, Value value) {
        return write(key, value, [](Pointer old) { return !old; }) == Outcome::Inserted;
    }

    /// True when the key was absent. `prepare(old)` runs before readers can see the value, with the bucket
    /// locked; `old` is the value about to be replaced, or null.
    template <class Prepare>
    bool insertOrReplace(std::string_view key, Value value, Prepare prepare) {
        bool prepared = false;
        const auto accept = [&](Pointer old) {
            if (!std::exchange(prepared, true) || old) prepare(old);
            return true;
        };
        return write(key, value, accept) == Outcome::Inserted;
    }

    /// As `insertOrReplace`, but false, with nothing changed, when the key is absent.
    template <class Prepare>
    bool update(std::string_view key, Value value, Prepare prepare) {
        const auto accept = [&](Pointer old) {
            if (!old) return false;
            announceFound(key, old);
            prepare(old);
            return true;
        };
        return write(key, value, accept) == Outcome::Replaced;
    }

    bool erase(std::string_view key) {
        ConcurrentHashTable::Writer writer(table_, key);
        if (!writer.oldValue()) return false;
        writer.erase();
        announce(removed, writer.storedKey(), typed(writer.oldValue()));
        return true;
    }

    /// Null when the key is absent.
    Found find(std::string_view key) {
        Found value = read([&](Hazard& hazard) { return table_.find(key, hazard); });
        if (value) announceFound(key, &*value);
        return value;
    }

    /// Walking order: bucket by bucket, first the inline slots and then the chain. Null past the end.
    /// @{
    Found next(QmkTableIterator& cursor) const {
        return read([&](Hazard& hazard) { return table_.next(cursor, hazard); });
    }
    Found at(std::size_t position) const {
        return read([&](Hazard& hazard) { return table_.at(position, hazard); });
    }
    /// @}

    /// Counts by walking.
    std::size_t size() const { return table_.size(); }

    /// Emits `eachRow` for every entry in walking order.
    void forEach() {
        QmkTableIterator cursor;
        std::string key;
        while (const Found value = read([&](Hazard& hazard) { return table_.next(cursor, hazard, &key); })) {
            announce(eachRow, key.c_str(), &*value);
        }
    }

    Event<const char*, Pointer> eachRow;
    Event<const char*, Pointer> inserted;
    Event<const char*, Pointer, Pointer> updated;  ///< The key, the new value, the old value.
    Event<const char*, Pointer> removed;
    Event<const char*, Pointer> found;

    /// For the connections of the map's owner, which so end with the map.
    ConnectionTracker tracker;

private:
    enum class Outcome { Unchanged, Inserted, Replaced };

    static Pointer typed(void* stored) { return static_cast<Pointer>(stored); }
    static void* untyped(Pointer value) { return const_cast<void*>(static_cast<const void*>(value)); }

    // Entering an event's lock for nobody would make readers wait for listeners, and for each other.
    template <class... Arguments>
    static void announce(Event<Arguments...>& event, std::type_identity_t<Arguments>... arguments) {
        if (event.hasConnections()) event.emit(arguments...);
    }

    void announceFound(std::string_view key, Pointer value) {
        if (found.hasConnections()) found.emit(std::string(key).c_str(), value);
    }

    template <class Lookup>
    static Found read(Lookup lookup) {
        Hazard hazard;
        return Traits::handOut(typed(lookup(hazard)));
    }

    /// Stores `value` if `accept(old value or null)` agrees. It is asked again after a growth.
    template <class Accept>
    Outcome write(std::string_view key, Value& value, Accept accept) {
        for (;;) {
            ConcurrentHashTable::Writer writer(table_, key);
            const Pointer old = typed(writer.oldValue());
            if (!accept(old)) return Outcome::Unchanged;
            if (old) {
                const Pointer stored = Traits::takeOver(value);
                writer.replace(untyped(stored));
                announce(updated, writer.storedKey(), stored, old);
                return Outcome::Replaced;
            }
            if (writer.tryInsert(untyped(Traits::peek(value)))) {
                announce(inserted, writer.storedKey(), Traits::takeOver(value));
                return Outcome::Inserted;
            }
        }
    }

    ConcurrentHashTable table_{[](void* stored) { Traits::destroy(typed(stored)); }};
};

}  // namespace quillmark
