#include <benchmark/benchmark.h>
#include <malloc.h>

#include <future>
#include <iostream>
#include <limits>

#include "TargetReporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    // The C library skips atomic instructions until a second thread starts, and every session has one.
    std::async(std::launch::async, [] {}).wait();

    // Keep freed memory in the process. Otherwise a small table fits in what an earlier benchmark has freed,
    // while a large one pays the kernel for new pages every time.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_MAX, 0);

    try {
        quillmark::bench::TargetReporter reporter;
        return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 2;
    } catch (const std::exception& failure) {
        std::cerr << "A benchmark failed its check: " << failure.what() << '\n';
        return 1;
    }
}
