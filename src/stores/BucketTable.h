#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quillmark::hashing {

/// The hash decides the order of a table's rows, which applications see, so it must never change.
constexpr std::uint64_t hashOf(std::string_view key) {
    std::uint64_t hash = 0;
    for (const char c : key) {
        const auto byte = static_cast<std::uint64_t>(std::int64_t{static_cast<std::int8_t>(c)});
        hash ^= (hash << 6) + (hash >> 2) + 0x9E3779B9 + byte;
    }
    return hash;
}

/// Reads no further than the end of `stored`, whatever `key` holds.
inline bool keyEquals(const char* stored, std::string_view key) {
    for (const char c : key) {
        if (*stored == '\0' || *stored++ != c) return false;
    }
    return *stored == '\0';
}

// The flags word of a bucket.
using Flags = std::uint32_t;
inline constexpr Flags kCountMask = 0x03;
inline constexpr Flags kHasChain = 0x40;
inline constexpr Flags kLocked = 0x80;
inline constexpr Flags kVersionStep = 0x100;
constexpr Flags validBit(std::uint32_t slot) { return Flags{0x04} << slot; }

inline constexpr std::uint32_t kInlineSlots = 3;

// Readers load every field while a writer may be storing it, and trust it only if the flags stayed the same.

struct Entry {
    void assign(char* newKey, void* newValue) {
        key.store(newKey, std::memory_order_release);
        value.store(newValue, std::memory_order_release);
    }

    std::atomic<char*> key{nullptr};
    std::atomic<void*> value{nullptr};
};

struct Node {
    std::atomic<Node*> next{nullptr};
    Entry entry;
};

/// The inline slots fill from 0 upwards; the chain, newest first, is used only while all of them are.
struct alignas(64) Bucket {
    std::atomic<Flags> flags{0};
    std::atomic<Node*> chain{nullptr};
    Entry slots[kInlineSlots];
};
static_assert(sizeof(Bucket) == 64);

/// A fixed number of buckets with the pools that their chain nodes come from.
class BucketTable {
public:
    explicit BucketTable(std::size_t bucketCount);

    std::size_t size() const { return buckets_.size(); }
    Bucket& operator[](std::size_t index) { return buckets_[index]; }
    Bucket& bucketOf(std::uint64_t hash) { return buckets_[hash & (buckets_.size() - 1)]; }

    /// Adds an entry to its bucket, which the caller has to itself. False when there is no node left for it.
    bool append(std::uint64_t hash, char* key, void* value);

    void returnNode(Node& node);

    /// Calls `visit(key, value)` in walking order. Nobody is writing.
    template <class Visit>
    void forEach(Visit visit) {
        for (Bucket& bucket : buckets_) {
            const std::uint32_t count = bucket.flags & kCountMask;
            for (std::uint32_t i = 0; i < count; ++i) visit(bucket.slots[i].key, bucket.slots[i].value);
            for (Node* node = bucket.chain; node; node = node->next)
                visit(node->entry.key, node->entry.value);
        }
    }

    /// The table that this one replaced. Readers and waiting writers may be inside it at any later time, so
    /// it stays until the map goes; all such tables together are a third of the size of the current one.
    std::unique_ptr<BucketTable> outgrown;

private:
    static constexpr std::size_t kBucketsPerPool = 128;
    static constexpr std::size_t kNodesPerPool = 10;

    struct Pool {
        Pool();
        void lock();
        void unlock() { locked.store(false, std::memory_order_release); }

        std::atomic<bool> locked{false};
        Node* free = nullptr;  // Guarded by locked.
        Node nodes[kNodesPerPool];
    };

    Node* takeNode(std::uint64_t hash);

    std::vector<Bucket> buckets_;
    std::vector<Pool> pools_;
};

}  // namespace quillmark::hashing
