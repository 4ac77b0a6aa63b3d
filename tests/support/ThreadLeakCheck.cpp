#include "support/ThreadLeakCheck.h"

#include <atomic>

#include "support/ThreadCount.h"
#include "support/Waiting.h"

namespace quillmark::test {
namespace {

int threadsBefore = 0;
std::atomic<bool> threadsMayEndAfter = false;

}  // namespace

void letThreadsEndAfterTheTest() { threadsMayEndAfter = true; }

void ThreadLeakCheck::OnTestStart(const testing::TestInfo& /*test*/) {
    threadsMayEndAfter = false;
    threadsBefore = runningThreads();
}

// A listener's end comes before the result is printed, so a failure added here fails the test.
void ThreadLeakCheck::OnTestEnd(const testing::TestInfo& /*test*/) {
    if (threadsBefore < 0) {
        ADD_FAILURE() << "The process's threads cannot be counted";
        return;
    }
    int now = runningThreads();
    if (threadsMayEndAfter) (void)eventually([&] { return (now = runningThreads()) <= threadsBefore; });
    if (now > threadsBefore) {
        ADD_FAILURE() << now - threadsBefore
                      << " more threads than before the test are still running after it";
    }
}

}  // namespace quillmark::test
