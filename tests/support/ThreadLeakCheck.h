#pragma once

#include <gtest/gtest.h>

namespace quillmark::test {

/// Fails a test after which the process runs more threads than it did before: a thread that the test started,
/// or that the library started for it, has outlived the test. What the library starts, its owner's release
/// joins; so the count must be back as the test ends, unless the test let threads end after it.
class ThreadLeakCheck : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

/// Lets the running test end while threads still end by themselves, as those do whose owner was released
/// from inside their own callbacks: the library joins them once they have ended. The check then waits for
/// them, up to the deadline.
void letThreadsEndAfterTheTest();

}  // namespace quillmark::test
