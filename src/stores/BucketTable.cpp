/*
 * Stores entries in fixed buckets and lends out chain nodes from small spin-locked pools once a
 * bucket's inline slots are full. Writers fill an entry before they publish it through the flags
 * word, whose version step tells readers that the bucket has changed.
 */
#include "stores/BucketTable.h"

#include <mutex>
#include <thread>

namespace quillmark::hashing {

BucketTable::Pool::Pool() {
    for (Node& node : nodes) {
        node.next.store(free, std::memory_order_relaxed);
        free = &node;
    }
}

void BucketTable::Pool::lock() {
    while (locked.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
}

// The count must be a power of two, because bucketOf masks the hash, and at least kBucketsPerPool,
// or there is no pool. 256 buckets get 2 pools, hence 20 nodes.
BucketTable::BucketTable(std::size_t bucketCount)
    : buckets_(bucketCount), pools_(bucketCount / kBucketsPerPool) {}

bool BucketTable::append(std::uint64_t hash, char* key, void* value) {
    Bucket& bucket = bucketOf(hash);
    const Flags flags = bucket.flags;
    const std::uint32_t count = flags & kCountMask;
    if (count < kInlineSlots) {
        bucket.slots[count].assign(key, value);
        // Adding 1 raises the count in the low bits. With one entry, flags 0x05 become 0x10E:
        // count 2, slots 0 and 1 valid, version one higher.
        bucket.flags.store((flags | validBit(count)) + 1 + kVersionStep, std::memory_order_release);
        return true;
    }
    Node* const node = takeNode(hash);
    if (!node) return false;
    node->entry.assign(key, value);
    // The node must point to the old chain before it becomes the head, or readers would lose the
    // rest.
    node->next.store(bucket.chain, std::memory_order_release);
    bucket.chain.store(node, std::memory_order_release);
    bucket.flags.store((flags | kHasChain) + kVersionStep, std::memory_order_release);
    return true;
}

// Two passes, because another writer may return a node to a pool that the first one has just tried.
Node* BucketTable::takeNode(std::uint64_t hash) {
    for (std::size_t attempt = 0; attempt < 2 * pools_.size(); ++attempt) {
        Pool& pool = pools_[(hash + attempt) % pools_.size()];
        const std::scoped_lock lock(pool);
        if (Node* const node = pool.free) {
            pool.free = node->next;
            return node;
        }
    }
    return nullptr;
}

void BucketTable::returnNode(Node& node) {
    // The address tells which pool the node lies in, so it goes home whichever pool's turn the
    // hash gave.
    const auto offset =
        reinterpret_cast<std::uintptr_t>(&node) - reinterpret_cast<std::uintptr_t>(pools_.data());
    Pool& pool = pools_[offset / sizeof(Pool)];
    const std::scoped_lock lock(pool);
    node.next.store(pool.free, std::memory_order_release);
    pool.free = &node;
}

}  // namespace quillmark::hashing
