#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "common/AThread.h"

namespace quillmark::threading {

/// The jobs that an owner has started and not joined yet. Its owner guards it.
class JobList {
public:
    /// Adds `job`, and joins and forgets those that have ended.
    void add(std::shared_ptr<AThread> job) {
        std::erase_if(jobs_, [](const auto& earlier) { return earlier->joinIfEnded(); });
        jobs_.push_back(std::move(job));
    }

    /// Takes over the jobs of `other`.
    void add(JobList other) {
        for (auto& job : other.jobs_) add(std::move(job));
    }

    /// Stops each job and joins its thread; false when one is still running after `timeout`.
    bool stop(std::chrono::milliseconds timeout) const {
        return std::ranges::all_of(jobs_, [&](const auto& job) { return job->stop(timeout); });
    }

private:
    std::vector<std::shared_ptr<AThread>> jobs_;
};

}  // namespace quillmark::threading
