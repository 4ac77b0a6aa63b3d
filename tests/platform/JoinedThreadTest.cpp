#include "bwtool/JoinedThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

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

// The owner goes on the thread itself, which can only be joined after it has ended.
TEST(JoinedThread, AThreadThatEndsItsOwnerIsJoinedByTheModule) {
    const int before = runningThreads();
    Gate ownerIsSet;
    Gate ownerIsGone;
    std::optional<JoinedThread> owner;
    owner.emplace([&] {
        ownerIsSet.wait();
        owner.reset();
        ownerIsGone.open();
    });
    ownerIsSet.open();
    ASSERT_TRUE(ownerIsGone.wait());
    EXPECT_FALSE(owner);
    JoinedThread::joinEnded(kDeadline);
    EXPECT_EQ(runningThreads(), before);
}

// So that the end of the process does not wait on a callback that never returns.
TEST(JoinedThread, TheModuleWaitsOnlySoLongForAThreadInsideItsBody) {
    const int before = runningThreads();
    Gate ownerIsSet;
    Gate ownerIsGone;
    Gate mayReturn;
    std::optional<JoinedThread> owner;
    owner.emplace([&] {
        ownerIsSet.wait();
        owner.reset();
        ownerIsGone.open();
        mayReturn.wait();
    });
    ownerIsSet.open();
    ASSERT_TRUE(ownerIsGone.wait());
    JoinedThread::joinEnded(std::chrono::milliseconds(10));
    EXPECT_EQ(runningThreads(), before + 1);

    mayReturn.open();
    JoinedThread::joinEnded(kDeadline);
    EXPECT_EQ(runningThreads(), before);
}

}  // namespace
}  // namespace bwtool
