#include "stores/ConcurrentHashTable.h"

#include <thread>
#include <utility>

namespace quillmark {

using namespace hashing;

namespace {

void destroyKey(void* key) { delete[] static_cast<char*>(key); }

bool tryLock(Bucket& bucket) {
    Flags flags = bucket.flags.load(std::memory_order_relaxed);
    return !(flags & kLocked) && bucket.flags.compare_exchange_strong(flags, flags | kLocked);
}

void unlockBucket(Bucket& bucket) { bucket.flags.store(bucket.flags & ~kLocked, std::memory_order_release); }

}  // namespace

ConcurrentHashTable::ConcurrentHashTable(Reclaimer::Deleter destroyValue)
    : destroyValue_(destroyValue), table_(new BucketTable(kFirstBucketCount)) {}

ConcurrentHashTable::~ConcurrentHashTable() {
    const std::unique_ptr<BucketTable> table(table_);
    table->forEach([this](char* key, void* value) {
        destroyKey(key);
        destroyValue_(value);
    });
}

// The caller has set growing_. The larger table is made before any bucket is locked, so a failure leaves
// nothing to undo. The old buckets stay locked for good, which sends late writers on to the new table.
void ConcurrentHashTable::grow() {
    BucketTable& old = *table_;
    std::unique_ptr<BucketTable> larger;
    try {
        larger = std::make_unique<BucketTable>(old.size() * kGrowthFactor);
    } catch (...) {
        growing_ = false;
        throw;
    }
    for (std::size_t i = 0; i < old.size(); ++i) {
        while (!tryLock(old[i])) std::this_thread::yield();
    }
    // A new bucket is fed by one old bucket only and there are more nodes than before, so there is always
    // room.
    old.forEach([&](char* key, void* value) { larger->append(hashOf(key), key, value); });
    larger->outgrown.reset(&old);
    table_ = larger.release();
    growing_ = false;
}

ConcurrentHashTable::Writer::Writer(ConcurrentHashTable& owner, std::string_view key)
    : owner_(owner), key_(key), hash_(hashOf(key)) {
    lock();
    search();
    if (!entry_) return;
    storedKey_ = entry_->key;
    oldValue_ = entry_->value;
}

ConcurrentHashTable::Writer::~Writer() {
    if (bucket_) unlock();
    if (keyRemoved_) owner_.reclaimer_.retire(storedKey_, &destroyKey);
    if (valueRemoved_) owner_.reclaimer_.retire(oldValue_, owner_.destroyValue_);
}

void ConcurrentHashTable::Writer::lock() {
    for (;; std::this_thread::yield()) {
        table_ = owner_.table_;
        bucket_ = &table_->bucketOf(hash_);
        if (tryLock(*bucket_)) return;
    }
}

void ConcurrentHashTable::Writer::unlock() { unlockBucket(*std::exchange(bucket_, nullptr)); }

void ConcurrentHashTable::Writer::search() {
    const auto holdsKey = [this](Entry& entry) {
        if (keyEquals(entry.key, key_)) entry_ = &entry;
        return entry_ != nullptr;
    };
    const std::uint32_t count = bucket_->flags & kCountMask;
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (holdsKey(bucket_->slots[slot])) return;
    }
    for (link_ = &bucket_->chain; Node* node = *link_; link_ = &node->next) {
        if (holdsKey(node->entry)) return;
    }
}

// Sequentially consistent, so that it comes before the look at the readers' announcements.
void ConcurrentHashTable::Writer::publish(Flags flags) { bucket_->flags.store(flags + kVersionStep); }

bool ConcurrentHashTable::Writer::tryInsert(void* value) {
    auto key = std::make_unique<char[]>(key_.size() + 1);
    key_.copy(key.get(), key_.size());
    if (table_->append(hash_, key.get(), value)) {
        storedKey_ = key.release();
        return true;
    }
    // Claimed while the bucket is still locked, so that the table that is full is the one that grows.
    const bool anotherIsGrowing = owner_.growing_.exchange(true);
    unlock();
    if (!anotherIsGrowing) owner_.grow();
    while (owner_.growing_) std::this_thread::yield();
    return false;
}

void ConcurrentHashTable::Writer::replace(void* value) {
    entry_->value.store(value, std::memory_order_release);
    publish(bucket_->flags);
    valueRemoved_ = true;
}

void ConcurrentHashTable::Writer::erase() {
    if (link_) {
        unlinkNode(*link_);
    } else {
        eraseSlot(static_cast<std::uint32_t>(entry_ - bucket_->slots));
    }
    keyRemoved_ = valueRemoved_ = true;
}

// Readers skip the slot while it is invalid. The entry that moves in leaves its old place only after the slot
// is valid again, so it can be found throughout.
void ConcurrentHashTable::Writer::eraseSlot(std::uint32_t slot) {
    const std::uint32_t last = (bucket_->flags & kCountMask) - 1;
    Node* const head = bucket_->chain;
    const Entry& moved = head ? head->entry : bucket_->slots[last];

    publish(bucket_->flags & ~validBit(slot));
    entry_->assign(moved.key, moved.value);
    const Flags refilled = bucket_->flags | validBit(slot);
    if (head) {
        publish(refilled);
        unlinkNode(bucket_->chain);
    } else {
        publish((refilled & ~validBit(last)) - 1);
    }
}

void ConcurrentHashTable::Writer::unlinkNode(std::atomic<Node*>& link) {
    Node& node = *link;
    link.store(node.next, std::memory_order_release);
    publish(bucket_->chain ? bucket_->flags.load() : bucket_->flags & ~kHasChain);
    table_->returnNode(node);
}

}  // namespace quillmark
