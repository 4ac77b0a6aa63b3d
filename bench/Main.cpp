#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <limits>
#include <string_view>

#include "TargetReporter.h"

namespace {

/// Whether the command line asks for one of Google Benchmark's own formats, which then replaces the tables of
/// targets on the standard output.
bool choosesFormat(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc,
                       [](std::string_view argument) { return argument.starts_with("--benchmark_format="); });
}

}  // namespace

int main(int argc, char** argv) {
    const bool ownFormat = choosesFormat(argc, argv);  // Before Initialize takes the flags out.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    // The C library skips atomic instructions until a second thread starts, and every session has one.
    std::async(std::launch::async, [] {}).wait();

    // Keep freed memory in the process. Otherwise a small table fits in what an earlier benchmark has freed,
    // while a large one pays the kernel for new pages every time.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_MAX, 0);

    try {
        // --benchmark_out is served by Google Benchmark's file reporter either way.
        quillmark::bench::TargetReporter targets;
        return benchmark::RunSpecifiedBenchmarks(ownFormat ? nullptr : &targets) > 0 ? 0 : 2;
    } catch (const std::exception& failure) {
        std::cerr << "A benchmark failed its check: " << failure.what() << '\n';
        return 1;
    }
}
