#include <benchmark/benchmark.h>

#include <future>
#include <iostream>

#include "TargetReporter.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    // The C library skips atomic instructions until a second thread starts, and every session has one.
    std::async(std::launch::async, [] {}).wait();

    try {
        quillmark::bench::TargetReporter reporter;
        return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 2;
    } catch (const std::exception& failure) {
        std::cerr << "A benchmark failed its check: " << failure.what() << '\n';
        return 1;
    }
}
