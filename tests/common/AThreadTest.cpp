#include "common/AThread.h"
#include "common/JobList.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <utility>

#include "support/ThreadCount.h"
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

// As a login that starts the next from inside its own last callback does.
TEST(JobList, KeepsAJobThatAddsAnotherFromItsOwnThread) {
    const int before = test::runningThreads();
    std::mutex mutex;
    JobList jobs;  // Guarded by mutex.
    test::Gate added;
    test::Gate mayEnd;
    const auto first = std::make_shared<Job>();
    first->body = [&] {
        {
            const std::scoped_lock lock(mutex);
            jobs.add(std::make_shared<Job>());
        }
        added.open();
        mayEnd.wait();
    };
    {
        const std::scoped_lock lock(mutex);
        jobs.add(first);
    }
    ASSERT_TRUE(first->start());
    ASSERT_TRUE(added.wait());
    const std::unique_lock lock(mutex);
    EXPECT_FALSE(jobs.stop(AThread::Clock::now() + 1ms));

    mayEnd.open();
    EXPECT_TRUE(jobs.stop(AThread::Clock::now() + test::kDeadline));
    EXPECT_EQ(test::runningThreads(), before);
}

}  // namespace
}  // namespace quillmark::threading
