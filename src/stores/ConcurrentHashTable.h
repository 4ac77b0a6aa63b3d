#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "quillmark/Tables.h"
#include "stores/BucketTable.h"
#include "stores/Hazard.h"

namespace quillmark {

/// The untyped core of `TObservableHashMap`: text keys to non-null pointers. Writers lock one bucket; readers
/// lock nothing, and start again when the bucket's version moves under them.
class ConcurrentHashTable {
public:
    /// Holds the lock of one key's bucket and makes at most one change there. The key and the value that the
    /// change removes stay alive until the writer is gone.
    class Writer {
    public:
        Writer(ConcurrentHashTable& owner, std::string_view key);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        /// The value that was stored when the lock was taken; null when the key was absent.
        void* oldValue() const { return oldValue_; }
        /// The table's own copy of the key; null while the key has not been stored.
        const char* storedKey() const { return storedKey_; }

        /// Stores `value` under the absent key. False when the table had to grow first: the lock has then
        /// been given up, and the caller starts again with a new writer.
        bool tryInsert(void* value);
        void replace(void* value);
        void erase();

    private:
        void lock();
        void unlock();
        void search();
        void publish(hashing::Flags flags);
        void eraseSlot(std::uint32_t slot);
        void unlinkNode(std::atomic<hashing::Node*>& link);

        ConcurrentHashTable& owner_;
        const std::string_view key_;
        const std::uint64_t hash_;
        hashing::BucketTable* table_ = nullptr;
        hashing::Bucket* bucket_ = nullptr;            // Null while no lock is held.
        hashing::Entry* entry_ = nullptr;              // Where the key is.
        std::atomic<hashing::Node*>* link_ = nullptr;  // What points to its node, if it is in the chain.
        char* storedKey_ = nullptr;
        void* oldValue_ = nullptr;
        bool keyRemoved_ = false;
        bool valueRemoved_ = false;
    };

    explicit ConcurrentHashTable(Reclaimer::Deleter destroyValue);
    ~ConcurrentHashTable();

    /// The value, which `hazard` keeps alive; null when the key is absent.
    void* find(std::string_view key, Hazard& hazard) const;

    /// The value after `cursor` in walking order, which `hazard` keeps alive; its key too if `key` is given.
    /// Null at the end, with `cursor` reset.
    void* next(QmkTableIterator& cursor, Hazard& hazard, std::string* key = nullptr) const;

    /// The value at that place in walking order, which `hazard` keeps alive; or null.
    void* at(std::size_t position, Hazard& hazard) const;

    std::size_t size() const;

private:
    class Snapshot;

    static constexpr std::size_t kFirstBucketCount = 256;
    static constexpr std::size_t kGrowthFactor = 4;

    std::size_t sizeOfBucket(std::size_t index) const;
    void grow();

    const Reclaimer::Deleter destroyValue_;
    std::atomic<hashing::BucketTable*> table_;  // Owned. Replaced under growing_ and every bucket's lock.
    std::atomic<bool> growing_{false};
    Reclaimer reclaimer_;
};

}  // namespace quillmark
