#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace quillmark::bench {

/// A benchmark that sets this counter is measured by it, and not by its time.
inline constexpr const char* kBytesCounter = "bytes";

/// Prints two Markdown tables when the run ends: the median times, and each figure beside its target.
class TargetReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    using Samples = std::map<std::string, std::vector<double>>;  // By benchmark, one for each repetition.

    void printTimes() const;
    void printTargets() const;

    Samples nanoseconds_;
    Samples bytes_;
};

}  // namespace quillmark::bench
