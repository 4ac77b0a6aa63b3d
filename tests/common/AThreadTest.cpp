#include "common/AThread.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/ThreadLeakCheck.h"
#include "support/Waiting.h"

namespace quillmark::threading {
namespace {

using namespace std::chrono_literals;

struct Job : AThread {
    using AThread::stopRequested;

    int run() override {
        ++runs;
        body();
        return runsOnce ? kRunOnce : 0;
    }

    std::function<void()> body = [] {};
    bool runsOnce = true;
    std::atomic<int> runs = 0;
};

TEST(AThread, StartsAgainOnlyWhenTheJobAllowsIt) {
    for (const bool runsOnce : {true, false}) {
        const auto job = std::make_shared<Job>();
        job->runsOnce = runsOnce;
        job->body = [&] { EXPECT_TRUE(test::eventually([&] { return job->stopRequested(); })); };
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(job->start());
            EXPECT_TRUE(job->start());
            EXPECT_TRUE(job->stop(test::kDeadline));
        }
        EXPECT_EQ(job->runs, runsOnce ? 1 : 2);
    }
}

TEST(AThread, AJobThatOutlastsItsOwnerRunsToItsEnd) {
    test::Gate ownerIsGone;
    std::atomic<bool> stoppedItself = false;
    auto job = std::make_shared<Job>();
    const std::weak_ptr<Job> watched = job;
    job->body = [&, self = job.get()] {
        ownerIsGone.wait();
        stoppedItself = self->stop(1h);
    };
    job->start();
    test::letThreadsEndAfterTheTest();
    EXPECT_FALSE(job->stop(1ms));
    job.reset();
    ownerIsGone.open();
    EXPECT_TRUE(test::eventually([&] { return stoppedItself && watched.expired(); }));
}

}  // namespace
}  // namespace quillmark::threading
