#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "common/AThread.h"

namespace quillmark::threading {

/// The jobs that an owner has listed and not joined yet, started or not. Its owner guards it.
class JobList {
public:
    /// Adds `job`, and joins and forgets those that have ended.
    void add(std::shared_ptr<AThread> job) {
        joinEnded();
        jobs_.push_back(std::move(job));
    }

    /// Joins and forgets the jobs that have ended.
    void joinEnded() {
        std::erase_if(jobs_, [](const auto& job) { return job->joinIfEnded(); });
    }

    /// Takes over the jobs of `other`.
    void add(JobList other) {
        for (auto& job : other.jobs_) add(std::move(job));
    }

    /// Asks every job to stop, then joins each by `deadline`, which holds for all of them together; false
    /// when one is still running then.
    bool stop(AThread::Clock::time_point deadline) const {
        for (const auto& job : jobs_) job->requestStop();
        bool joined = true;
        for (const auto& job : jobs_) joined = job->join(deadline) && joined;
        return joined;
    }

private:
    std::vector<std::shared_ptr<AThread>> jobs_;
};

}  // namespace quillmark::threading
