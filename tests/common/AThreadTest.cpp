/*
 * Runs small jobs on real threads and checks how AThread starts, stops and frees them, and how
 * JobList stops a whole group. A Job's body often waits on a Gate, so the test decides when the
 * job may end. A stop with a deadline of 1ms must then fail, which proves that the job still runs,
 * and once the gate is open a stop with the long deadline must succeed.
 */
#include "common/AThread.h"
#include "common/JobList.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "support/ThreadCount.h"
#include "support/ThreadLeakCheck.h"
#include "support/Waiting.h"

namespace quillmark::threading {
namespace {

using namespace std::chrono_literals;

struct Job : AThread {
    using AThread::stopRequested;

    // Counts the run before calling the body, so a job that is still held there already shows in
    // `runs`.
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
        // The body lasts until stop() asks it to end, so in the first round the second start()
        // meets a running job. A run-once job accepts the second round's start() as well but does
        // not run again, which leaves `runs` at 1.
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
    // A raw pointer, since an owning one would keep `watched` from expiring. The one-hour stop()
    // comes from the job's own thread and must return true without waiting.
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
    // The first job let the mutex go before it opened `added`, so holding it through both stops
    // blocks nobody.
    const std::unique_lock lock(mutex);
    EXPECT_FALSE(jobs.stop(AThread::Clock::now() + 1ms));

    mayEnd.open();
    EXPECT_TRUE(jobs.stop(AThread::Clock::now() + test::kDeadline));
    EXPECT_EQ(test::runningThreads(), before);
}

// The login to the price server lists its job under a lock and starts it after letting the lock go.
TEST(JobList, CountsAJobAsRunningFromTheMomentItIsListed) {
    test::Gate mayEnd;
    JobList jobs;
    const auto first = std::make_shared<Job>();
    first->body = [&] { mayEnd.wait(); };
    jobs.add(first);
    jobs.add(std::make_shared<Job>());
    ASSERT_TRUE(first->start());
    // Had the second add() dropped the listed but unstarted job, nothing would be left to wait for
    // and this would be true.
    EXPECT_FALSE(jobs.stop(AThread::Clock::now() + 1ms));

    mayEnd.open();
    EXPECT_TRUE(jobs.stop(AThread::Clock::now() + test::kDeadline));
    EXPECT_EQ(first->runs, 1);
}

TEST(JobList, AsksEveryJobToStopEvenWhenOneOutlastsTheDeadline) {
    test::Gate mayEnd;
    JobList jobs;
    std::vector<std::shared_ptr<Job>> stuck(3);
    for (auto& job : stuck) {
        job = std::make_shared<Job>();
        job->body = [&] { mayEnd.wait(); };
        jobs.add(job);
        ASSERT_TRUE(job->start());
    }
    // Giving up at the first stuck job would leave the other two unasked.
    EXPECT_FALSE(jobs.stop(AThread::Clock::now() + 1ms));
    for (const auto& job : stuck) EXPECT_TRUE(job->stopRequested());

    mayEnd.open();
    EXPECT_TRUE(jobs.stop(AThread::Clock::now() + test::kDeadline));
}

TEST(AThread, AJobAskedToStopBeforeItStartsNeverRuns) {
    const auto job = std::make_shared<Job>();
    EXPECT_FALSE(job->joinIfEnded());
    EXPECT_TRUE(job->stop(0ms));
    EXPECT_FALSE(job->start());
    EXPECT_EQ(job->runs, 0);
}

}  // namespace
}  // namespace quillmark::threading
