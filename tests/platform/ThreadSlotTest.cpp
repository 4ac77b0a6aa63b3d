#include "bwtool/ThreadSlot.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace bwtool {
namespace {

// What each slot's action was given, in order. The values are heap objects that the action frees, so that
// the sanitizers see a value that is used after it was given back, freed twice or never given back.
std::mutex mutex;
std::vector<int> given;  // Guarded by mutex.

void record(int* value) {
    const std::scoped_lock lock(mutex);
    given.push_back(*value);
    delete value;
}

using First = ThreadSlot<int, &record>;

// Runs as its thread ends, after the first slot's action, like a destructor that builds on what is gone.
void setFirstAgain(int* value) {
    EXPECT_FALSE(First::get());
    First::set(value);
}

using Second = ThreadSlot<int, &setFirstAgain>;

std::vector<int> takeGiven() {
    const std::scoped_lock lock(mutex);
    return std::exchange(given, {});
}

TEST(ThreadSlot, EachThreadGivesBackItsOwnValueOnceWhenItEnds) {
    std::thread([] {
        First::set(new int(1));
        EXPECT_EQ(*First::get(), 1);
        std::thread([] {
            EXPECT_FALSE(First::get());
            First::set(new int(2));
        }).join();
        EXPECT_EQ(takeGiven(), std::vector{2});
        EXPECT_EQ(*First::get(), 1);
    }).join();
    EXPECT_EQ(takeGiven(), std::vector{1});
    EXPECT_FALSE(First::get());
}

TEST(ThreadSlot, CodeThatRunsAsTheThreadEndsSeesTheValueOrStartsAfresh) {
    // An empty object, because some compilers free a thread-local object's storage before its destructor.
    struct ReadsAtThreadEnd {
        ~ReadsAtThreadEnd() { EXPECT_EQ(*First::get(), 3); }
    };
    std::thread([] {
        First::set(new int(3));
        thread_local const ReadsAtThreadEnd reader;
    }).join();
    EXPECT_EQ(takeGiven(), std::vector{3});

    std::thread([] {
        First::set(new int(4));
        Second::set(new int(5));
    }).join();
    const auto afterSecond = takeGiven();
    ASSERT_FALSE(afterSecond.empty());
    EXPECT_EQ(afterSecond.front(), 4);
}

}  // namespace
}  // namespace bwtool
