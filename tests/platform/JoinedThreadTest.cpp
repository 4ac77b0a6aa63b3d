#include "bwtool/JoinedThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

#include "bwtool/ThreadSlot.h"
#include "support/ThreadCount.h"
#include "support/Waiting.h"

namespace bwtool {
namespace {

using quillmark::test::Gate;
using quillmark::test::kDeadline;
using quillmark::test::runningThreads;

TEST(JoinedThread, IsJoinedWhenItsOwnerGoes) {
    const int before = runningThreads();
    std::atomic<bool> ran = false;
    std::optional<JoinedThread> thread(std::in_place, [&] { ran = true; });
    thread.reset();
    EXPECT_TRUE(ran);
    EXPECT_EQ(runningThreads(), before);
}

/// Holds its thread's end, as a thread's end action that takes long would, until `mayEnd` opens. Each test
/// has its own, so that a repeated test starts afresh.
struct SlowThreadEnd {
    Gate mayEnd;
    std::atomic<bool> ended = false;

    static void atThreadEnd(SlowThreadEnd* end) {
        EXPECT_TRUE(end->mayEnd.wait());
        end->ended = true;
    }
};

// The module joins only what was handed on: once its owner's join returns, a thread has ended.
TEST(JoinedThread, IsJoinedByItsOwnerAloneAndOnlyOnceItHasEnded) {
    SlowThreadEnd end;
    Gate bodyReturned;
    JoinedThread thread([&] {
        ThreadSlot<SlowThreadEnd, &SlowThreadEnd::atThreadEnd>::set(&end);
        bodyReturned.open();
    });
    ASSERT_TRUE(bodyReturned.wait());
    // No other thread is started here: on Windows a thread's end actions hold up every thread's start.
    JoinedThread::joinHandedOn(JoinedThread::Clock::now());
    EXPECT_FALSE(end.ended);

    end.mayEnd.open();
    thread.join();
    EXPECT_TRUE(end.ended);
}

/// A thread that ends its own owner, as a release from inside one of its callbacks does, and then runs
/// `rest`. It can only be joined after it has ended.
struct ThreadThatEndsItsOwner {
    explicit ThreadThatEndsItsOwner(std::function<void()> rest = [] {}) {
        owner.emplace([this, rest = std::move(rest)] {
            ownerIsSet.wait();
            owner.reset();
            ownerIsGone.open();
            rest();
        });
        ownerIsSet.open();
    }

    Gate ownerIsSet;
    Gate ownerIsGone;
    std::optional<JoinedThread> owner;
};

TEST(JoinedThread, AThreadThatEndsItsOwnerIsJoinedByTheModule) {
    const int before = runningThreads();
    ThreadThatEndsItsOwner thread;
    ASSERT_TRUE(thread.ownerIsGone.wait());
    EXPECT_FALSE(thread.owner);
    JoinedThread::joinHandedOn(JoinedThread::Clock::now() + kDeadline);
    EXPECT_EQ(runningThreads(), before);
}

// So that the end of the process does not wait on a callback that never returns.
TEST(JoinedThread, TheModuleWaitsOnlySoLongForAThreadInsideItsBody) {
    const int before = runningThreads();
    Gate mayReturn;
    ThreadThatEndsItsOwner thread([&] { mayReturn.wait(); });
    ASSERT_TRUE(thread.ownerIsGone.wait());
    JoinedThread::joinHandedOn(JoinedThread::Clock::now() + std::chrono::milliseconds(10));
    EXPECT_EQ(runningThreads(), before + 1);

    mayReturn.open();
    JoinedThread::joinHandedOn(JoinedThread::Clock::now() + kDeadline);
    EXPECT_EQ(runningThreads(), before);
}

}  // namespace
}  // namespace bwtool
