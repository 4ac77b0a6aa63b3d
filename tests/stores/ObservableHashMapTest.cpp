/*
 * Checks the map for its walking order, its events, its state after failures, its agreement with
 * std::map and its lookups during concurrent writes. The replaced aligned operator new lets a test
 * make bucket growth fail on demand. Colliding keys land in one bucket, so a few entries are
 * enough to fill its slots and start its chain. Items count themselves, and the fixture expects
 * none alive once its map is gone.
 */
#include "stores/ObservableHashMap.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "stores/Hazard.h"
#include "support/Waiting.h"

namespace {
std::atomic<bool> bucketsCannotBeAllocated = false;

#if defined(_WIN32)
// Windows has no aligned_alloc; what _aligned_malloc gives goes back to _aligned_free.
void* alignedAlloc(std::size_t alignment, std::size_t size) { return _aligned_malloc(size, alignment); }
void alignedFree(void* block) { _aligned_free(block); }
#else
void* alignedAlloc(std::size_t alignment, std::size_t size) { return std::aligned_alloc(alignment, size); }
void alignedFree(void* block) { std::free(block); }
#endif
}  // namespace

// Bucket arrays are the only over-aligned allocations that a write makes.
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (bucketsCannotBeAllocated) throw std::bad_alloc();
    return alignedAlloc(static_cast<std::size_t>(alignment), size);
}
void operator delete(void* block, std::align_val_t) noexcept { alignedFree(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { alignedFree(block); }

namespace quillmark {
namespace {

using testing::ElementsAre;

struct Item : CThreadSafeAddRefImpl {
    Item(std::string itemKey, int itemNumber) : key(std::move(itemKey)), number(itemNumber) { ++alive; }
    ~Item() override { --alive; }

    const std::string key;
    const int number;
    static inline std::atomic<int> alive = 0;
};

using Map = TObservableHashMap<QmkRef<Item>>;

/// Keys that share a bucket in a table of up to 1024.
std::vector<std::string> collidingKeys(std::size_t count) {
    std::vector<std::string> keys;
    for (int i = 0; keys.size() < count; ++i) {
        // Equal remainders by 1024 are also equal by every smaller power of two: 7 stays 7 by 512
        // and becomes 3 by 4.
        if (hashing::hashOf(std::to_string(i)) % 1024 == 7) keys.push_back(std::to_string(i));
    }
    return keys;
}

struct HashMap : testing::Test {
    ~HashMap() override {
        // Dropped by hand, because members are destroyed only after this body and the items would
        // still count as alive.
        map.reset();
        EXPECT_EQ(Item::alive, 0);
    }

    bool put(const std::string& key, int number = 0) {
        return map->insertOrReplace(key, qmkMake<Item>(key, number), [](Item*) {});
    }

    std::vector<int> walk() {
        std::vector<int> numbers;
        for (QmkTableIterator cursor; const auto item = map->next(cursor);) numbers.push_back(item->number);
        return numbers;
    }

    void onEntry(const char* key, Item* item) { heard.push_back(key + std::to_string(item->number)); }
    void onUpdated(const char* key, Item* item, Item* old) {
        heard.push_back(key + std::to_string(old->number) + ">" + std::to_string(item->number));
    }
    void onEntryThrow(const char*, Item*) { throw std::runtime_error("handler"); }

    std::unique_ptr<Map> map = std::make_unique<Map>();
    std::vector<std::string> heard;
};

TEST_F(HashMap, HashIsFixed) {
    EXPECT_EQ(hashing::hashOf(""), 0);
    // Each character c turns h into h ^ (c + 0x9E3779B9 + (h << 6) + (h >> 2)) in 64 bits. Here h
    // is 0 and c is 0x31. The byte FF below counts as -1, whether or not the platform's char is
    // signed.
    EXPECT_EQ(hashing::hashOf("1"), 0x9E3779EA);
    EXPECT_EQ(hashing::hashOf("\xFF"), 0x9E3779B8);
    EXPECT_EQ(hashing::hashOf("12"), 0x9E3779EAULL ^ (0x278DDE7A80 + 0x278DDE7A + 0x9E3779EB));
}

TEST_F(HashMap, WalksSlotsThenTheChainNewestFirstAndRefillsErasedSlots) {
    const auto keys = collidingKeys(6);
    for (int i = 0; i < 6; ++i) put(keys[i], i);
    // Items 0 to 2 fill the three slots; 3, 4 and 5 each go to the front of the chain.
    EXPECT_THAT(walk(), ElementsAre(0, 1, 2, 5, 4, 3));
    EXPECT_EQ(map->at(4)->number, 4);
    EXPECT_FALSE(map->at(6));
    // Slot 0 is refilled from the head of the chain, item 5, and item 3 then leaves the chain.
    map->erase(keys[0]);
    map->erase(keys[3]);
    EXPECT_THAT(walk(), ElementsAre(5, 1, 2, 4));
    // This empties the chain, so the last slot has to fill the next gap: erasing 5 from the slots
    // 5, 1, 2 moves 2 to the front.
    map->erase(keys[4]);
    map->erase(keys[5]);
    EXPECT_THAT(walk(), ElementsAre(2, 1));
}

TEST_F(HashMap, AnnouncesOnlyRealChanges) {
    HashMap* const self = this;
    for (auto* event : {&map->inserted, &map->removed, &map->eachRow, &map->found}) {
        event->connectFunction<&HashMap::onEntry>(map->tracker, self);
    }
    map->updated.connectFunction<&HashMap::onUpdated>(map->tracker, self);
    put("a", 1);
    put("a", 2);
    EXPECT_FALSE(map->insert("a", qmkMake<Item>("a", 3)));
    EXPECT_FALSE(map->update("A", qmkMake<Item>("A", 4), [](Item*) {}));
    EXPECT_FALSE(map->erase("b"));
    map->forEach();
    map->find("a");
    map->erase("a");
    // In turn: insertion, replacement, forEach, find and erasure. The refused insert, update and
    // erase are silent; the update of "A" is refused because case counts.
    EXPECT_THAT(heard, ElementsAre("a1", "a1>2", "a2", "a2", "a2"));
    EXPECT_EQ(Item::alive, 0);
}

TEST_F(HashMap, StaysUsableAfterAFailedGrowthOrAThrowingHandler) {
    const auto keys = collidingKeys(24);  // Three slots and the twenty nodes of a new map, and one more.
    bucketsCannotBeAllocated = true;
    for (int i = 0; i < 23; ++i) put(keys[i]);
    EXPECT_THROW(put(keys[23]), std::bad_alloc);
    bucketsCannotBeAllocated = false;
    EXPECT_EQ(map->size(), 23);

    map->inserted.connectFunction<&HashMap::onEntryThrow>(map->tracker, static_cast<HashMap*>(this));
    // The handler throws after the item is in the map, which is why the erasure of all 24 keys
    // below succeeds.
    EXPECT_THROW(put(keys[23]), std::runtime_error);
    for (const auto& key : keys) EXPECT_TRUE(map->erase(key));
}

TEST_F(HashMap, AgreesWithAnOrderedMapThroughSeveralGrowths) {
    std::mt19937 random(7);
    std::map<std::string, int> model;
    QmkTableIterator keptCursor;
    for (int step = 0; step < 60'000; ++step) {
        const std::string key = std::to_string(random() % 20'000);
        if (random() % 4 == 0) {
            ASSERT_EQ(map->erase(key), model.erase(key) == 1);
        } else {
            ASSERT_EQ(put(key, step), model.insert_or_assign(key, step).second);
        }
        // This cursor lives through all the changes. It may return null, but an item that it does
        // return has to be current in the model.
        if (const auto item = map->next(keptCursor)) {
            ASSERT_EQ(item->number, model.at(item->key));
        }
    }
    EXPECT_EQ(map->size(), model.size());
    EXPECT_EQ(walk().size(), model.size());
    for (const auto& [key, number] : model) ASSERT_EQ(map->find(key)->number, number);
}

TEST_F(HashMap, ReadersAlwaysFindAKeyThatStaysWhileWritersEraseReplaceAndGrow) {
    // The keys take turns to leave, so erasures keep moving the others between the chain and the slots.
    const auto keys = collidingKeys(5);
    for (const auto& key : keys) put(key);
    std::atomic<std::size_t> turn = 0;
    std::atomic<int> lookups = 0;

    const auto read = [&](const std::stop_token& stop) {
        for (QmkTableIterator cursor; !stop.stop_requested(); ++lookups) {
            const std::size_t before = turn;
            const std::string& staying = keys[(before + 4) % 5];
            const auto item = map->find(staying);
            // Turn t erases key t % 5. With before = 10 the key is 4, which is replaced in turn 10
            // and not erased until turn 14, so it must be found if the turn is still below 14.
            // Otherwise the lookup proves nothing.
            if (turn < before + 4) {
                ASSERT_TRUE(item && item->key == staying);
            }
            if (const auto walked = map->next(cursor)) {
                ASSERT_FALSE(walked->key.empty());
            }
        }
    };
    const auto count = [&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Only one thread erases, and it puts each key back before it erases the next, so at
            // most one of the five is missing.
            ASSERT_GE(map->size(), 4);
            map->forEach();
        }
    };
    // Declared after everything the lambdas refer to, so the destructors stop and join the threads
    // while those objects still exist.
    const std::jthread readers[] = {std::jthread(read), std::jthread(read), std::jthread(count)};
    ASSERT_TRUE(test::eventually([&] { return lookups > 0; }));

    const auto churn = [&] {
        for (int i = 0; i < 30'000; ++i, ++turn) {
            map->erase(keys[turn % 5]);
            put(keys[turn % 5]);
            put(keys[(turn + 4) % 5], i);
        }
    };
    churn();
    const auto grow = [&](const std::string& prefix) {
        for (int i = 0; i < 3'000; ++i) put(prefix + std::to_string(i));
    };
    {
        // The end of the block joins both growers, so the size below is final: twice 3,000 keys
        // and the five.
        const std::jthread growers[] = {std::jthread(grow, "x"), std::jthread(grow, "y")};
        churn();
    }
    EXPECT_EQ(map->size(), 6'005);
    EXPECT_LT(Item::alive, 6'005 + 20) << "removed values are freed while the readers go on";
}

TEST(Hazard, WorksInADestructorThatRunsAsItsThreadEnds) {
    static constexpr int kLookedAt = 0;
    // An empty object, because some compilers free a thread-local object's storage before its destructor.
    struct ReadsAtThreadEnd {
        ~ReadsAtThreadEnd() {
            Hazard hazard;
            hazard.announce(&kLookedAt);
            EXPECT_TRUE(Hazard::isAnnounced(&kLookedAt));
        }
    };
    std::thread([] {
        // Constructed before the first Hazard of this thread, so its destructor runs after those
        // of thread-local objects made later.
        thread_local const ReadsAtThreadEnd reader;
        Hazard hazard;
        hazard.announce(&reader);
    }).join();
    EXPECT_FALSE(Hazard::isAnnounced(&kLookedAt));
}

}  // namespace
}  // namespace quillmark
