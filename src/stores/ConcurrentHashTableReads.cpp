#include "stores/ConcurrentHashTable.h"

namespace quillmark {

using namespace hashing;

/// One attempt to read a bucket. Nothing that was loaded from the bucket may be followed or believed until
/// `isCurrent` has confirmed it.
class ConcurrentHashTable::Snapshot {
public:
    /// `index` is a hash or a bucket's number.
    Snapshot(const ConcurrentHashTable& owner, std::uint64_t index)
        : owner_(owner), table_(owner.table_), bucket_(table_->bucketOf(index)), flags_(readFlags()) {}

    bool isCurrent() const { return readFlags() == flags_ && owner_.table_ == table_; }

    std::uint32_t inlineCount() const { return flags_ & kCountMask; }

    /// Null while an erase is refilling the slot.
    const Entry* slot(std::uint32_t index) const {
        return flags_ & validBit(index) ? &bucket_.slots[index] : nullptr;
    }

    /// The first node, or the one after `node`. Null at the end, and once the snapshot is out of date.
    const Node* nodeAfter(const Node* node) const {
        if (!(flags_ & kHasChain)) return nullptr;
        const Node* const following = node ? node->next : bucket_.chain;
        return isCurrent() ? following : nullptr;
    }

    /// What `field` points to, kept alive by `hazard`; null once the snapshot is out of date.
    template <class T>
    T* protect(const std::atomic<T*>& field, Hazard& hazard) const {
        T* const object = field;
        hazard.announce(object);
        return isCurrent() ? object : nullptr;
    }

    const Entry* findEntry(std::string_view key, Hazard& hazard) const {
        const auto holdsKey = [&](const Entry* entry) {
            const char* const stored = entry ? protect(entry->key, hazard) : nullptr;
            return stored && keyEquals(stored, key);
        };
        for (std::uint32_t i = 0; i < inlineCount(); ++i) {
            if (holdsKey(slot(i))) return slot(i);
        }
        for (const Node* node = nodeAfter(nullptr); node; node = nodeAfter(node)) {
            if (holdsKey(&node->entry)) return &node->entry;
        }
        return nullptr;
    }

    /// Moves `cursor` on inside this bucket. Its node is only compared, never followed: it may be long gone.
    const Entry* advance(QmkTableIterator& cursor) const {
        while (cursor.slot < inlineCount()) {
            if (const Entry* entry = slot(cursor.slot++)) return entry;
        }
        const Node* previous = nullptr;
        const Node* node = nodeAfter(nullptr);
        for (; node && previous != cursor.node; node = nodeAfter(node)) previous = node;
        cursor.node = node;
        return node ? &node->entry : nullptr;
    }

private:
    Flags readFlags() const { return bucket_.flags & ~kLocked; }

    const ConcurrentHashTable& owner_;
    BucketTable* const table_;
    const Bucket& bucket_;
    const Flags flags_;
};

void* ConcurrentHashTable::find(std::string_view key, Hazard& hazard) const {
    const std::uint64_t hash = hashOf(key);
    for (;;) {
        const Snapshot bucket(*this, hash);
        const Entry* const entry = bucket.findEntry(key, hazard);
        if (!entry && bucket.isCurrent()) return nullptr;
        if (void* const value = entry ? bucket.protect(entry->value, hazard) : nullptr) return value;
    }
}

void* ConcurrentHashTable::next(QmkTableIterator& cursor, Hazard& hazard, std::string* key) const {
    while (cursor.bucket < table_.load()->size()) {
        const Snapshot bucket(*this, cursor.bucket);
        QmkTableIterator moved = cursor;
        const Entry* const entry = bucket.advance(moved);
        if (!entry) {
            if (bucket.isCurrent()) cursor = {.bucket = cursor.bucket + 1};
            continue;
        }
        if (const char* const stored = key ? bucket.protect(entry->key, hazard) : nullptr) *key = stored;
        if (void* const value = bucket.protect(entry->value, hazard)) {
            cursor = moved;
            return value;
        }
    }
    cursor = {};
    return nullptr;
}

void* ConcurrentHashTable::at(std::size_t position, Hazard& hazard) const {
    QmkTableIterator cursor;
    for (; cursor.bucket < table_.load()->size(); ++cursor.bucket) {
        const std::size_t count = sizeOfBucket(cursor.bucket);
        if (position < count) break;
        position -= count;
    }
    void* value = next(cursor, hazard);
    for (; value && position > 0; --position) value = next(cursor, hazard);
    return value;
}

std::size_t ConcurrentHashTable::size() const {
    for (;;) {
        const BucketTable* const table = table_;
        std::size_t total = 0;
        for (std::size_t i = 0; i < table->size(); ++i) total += sizeOfBucket(i);
        if (table_ == table) return total;
    }
}

std::size_t ConcurrentHashTable::sizeOfBucket(std::size_t index) const {
    for (;;) {
        const Snapshot bucket(*this, index);
        std::size_t count = bucket.inlineCount();
        for (const Node* node = bucket.nodeAfter(nullptr); node; node = bucket.nodeAfter(node)) ++count;
        if (bucket.isCurrent()) return count;
    }
}

}  // namespace quillmark
