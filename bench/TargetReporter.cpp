/*
 * Collects the raw figures of each run and turns them into two Markdown tables. ReportRuns files
 * each repetition under the benchmark's name, as bytes or as nanoseconds, and Finalize prints the
 * medians once the runs are over. The time targets are ratios of medians, which makes them less
 * dependent on the speed of the machine. A benchmark that did not run gives NaN, which spreads
 * through the arithmetic until printTargets drops the row.
 */
#include "TargetReporter.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

namespace quillmark::bench {
namespace {

enum class Bound { AtMost, AtLeast };

struct Target {
    const char* name;
    double figure;
    const char* unit;
    Bound bound;
    double limit;
};

// Takes a copy to sort and averages the two middle samples: 1, 2, 4, 9 gives 3, and 1, 2, 4 gives
// 2, as both indexes are then 1. There must be a sample, or size() - 1 wraps round.
double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return (samples[(samples.size() - 1) / 2] + samples[samples.size() / 2]) / 2;
}

/// Not a number for a benchmark that was filtered out.
double medianOf(const std::map<std::string, std::vector<double>>& samples, const char* name) {
    const auto found = samples.find(name);
    return found == samples.end() ? std::nan("") : median(found->second);
}

}  // namespace

bool TargetReporter::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

// The adjusted times are in the benchmark's own time unit, so nanoseconds_ is right as long as no
// benchmark sets another.
void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Skips the library's own aggregates, such as the mean over repetitions, which would count
        // as further samples.
        if (run.run_type != Run::RT_Iteration) continue;
        std::string name = run.run_name.function_name;
        // Rebuilds the names that printTargets looks up, such as MapFind/threads:4, without
        // suffixes such as iterations:1.
        for (const std::string& part : {run.run_name.args, run.run_name.threads}) {
            if (!part.empty()) name += "/" + part;
        }
        if (const auto bytes = run.counters.find(kBytesCounter); bytes != run.counters.end()) {
            bytes_[name].push_back(bytes->second);
        } else {
            // Threads that wait for each other use no processor time, so their throughput needs the clock.
            nanoseconds_[name].push_back(run.threads > 1 ? run.GetAdjustedRealTime()
                                                         : run.GetAdjustedCPUTime());
        }
    }
}

void TargetReporter::Finalize() {
    printTimes();
    printTargets();
}

void TargetReporter::printTimes() const {
    std::ostream& out = GetOutputStream() << std::fixed << std::setprecision(1);
    out << "\n| Benchmark | Median, ns |\n|---|--:|\n";
    for (const auto& [name, samples] : nanoseconds_)
        out << "| `" << name << "` | " << median(samples) << " |\n";
}

void TargetReporter::printTargets() const {
    const auto time = [this](const char* name) { return medianOf(nanoseconds_, name); };
    const auto kilobytes = [this](const char* name) { return medianOf(bytes_, name) / 1000; };
    const double floor = time("TickFloor");
    const double tick = time("TickToListener/0");

    using enum Bound;
    // The per-trade rows subtract the tick without trades: with a floor of 100 ns, 300 ns at /0
    // and 10,300 ns at /100, a trade costs 100 ns, or 1 floor. FillTrades/20000 has ten times the
    // trades, so linear growth would give 10.
    const Target targets[] = {
        {"TickToReader", time("TickToReader") / floor, "floors", AtMost, 2.5},
        {"TickToListener/0", tick / floor, "floors", AtMost, 5},
        {"TickToListener/100", (time("TickToListener/100") - tick) / 100 / floor, "floors more a trade",
         AtMost, 1.5},
        {"TickToListener/1000", (time("TickToListener/1000") - tick) / 1000 / floor, "floors more a trade",
         AtMost, 1.5},
        {"TickAmongOthers/10000", time("TickAmongOthers/10000") / tick, "times `TickToListener/0`", AtMost,
         1.2},
        {"FillTrades/20000", time("FillTrades/20000") / time("FillTrades/2000"), "times `FillTrades/2000`",
         AtMost, 15},
        {"SendOrder", time("SendOrder") / floor, "floors", AtMost, 12},
        {"Emit/1", time("Signals2Emit/1") / time("Emit/1"), "times as fast as Boost.Signals2", AtLeast, 1.5},
        {"Emit/100", time("Signals2Emit/100") / time("Emit/100"), "times as fast as Boost.Signals2", AtLeast,
         3},
        {"MapFind/threads:4", time("SharedMutexFind/threads:4") / time("MapFind/threads:4"),
         "times as fast as a shared mutex", AtLeast, 3},
        {"HeapPerTrade", kilobytes("HeapPerTrade"), "KB", AtMost, 2.5},
        {"HeapOverTicks/alone", kilobytes("HeapOverTicks/alone"), "KB of growth", AtMost, 1000},
        {"HeapOverTicks/withReader", kilobytes("HeapOverTicks/withReader"), "KB of growth", AtMost, 1000},
        // The caches of the session's threads count as in use and vary a little. Its smallest block, lost
        // once a login, would come to twice this.
        {"HeapOverLogins", kilobytes("HeapOverLogins"), "KB of growth", AtMost, 16},
    };

    std::ostream& out = GetOutputStream();
    out << "\n| Benchmark | Measured | Unit | Target | Met |\n|---|--:|---|---|---|\n";
    for (const auto& [name, figure, unit, bound, limit] : targets) {
        // Filtering out TickFloor, for example, removes each row measured in floors.
        if (std::isnan(figure)) continue;
        const bool met = bound == AtMost ? figure <= limit : figure >= limit;
        // The number format stays set on the stream, so each row sets it again for the figure and
        // for the limit.
        out << "| `" << name << "` | " << std::fixed << std::setprecision(2) << figure << " | " << unit
            << " | " << (bound == AtMost ? "at most " : "at least ") << std::defaultfloat
            << std::setprecision(4) << limit << " | " << (met ? "yes" : "**no**") << " |\n";
    }
}

}  // namespace quillmark::bench
