// Times the XML parser while many threads read at once, each of them every document of its work, so that the
// two platforms can be compared on it. Prints each work's time by the clock, the shortest of three runs, in
// the format of the files that xml_growth times. With --once each work runs once, with a shallower deep
// document, which says nothing of speed. Ends with status 2 when a parse stopped before the end of its
// document. Usage: xml_threads [--once]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "XmlShapes.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Documents that a thread reads one after another, and what they are.
struct Documents {
    std::string what;
    std::vector<std::string> texts;
};

/// Threads that each read all of `documents`, and beside them, one after another, waves of short-lived
/// threads that each read an update.
struct Work {
    const Documents& documents;
    int threads;
    int waves = 0;
};

constexpr int kWaveThreads = 16;

/// Elements nested `levels` deep. Each level is an element of expat's stack, with two blocks of the heap of
/// its own.
Documents nested(int levels) {
    std::string document;
    for (int level = 0; level < levels; ++level) document += "<e>";
    document += "<z/>";
    for (int level = 0; level < levels; ++level) document += "</e>";
    return {"a document " + std::to_string(levels) + " deep", {document}};
}

/// Documents of 1.5 to 3 MB, elements, text and values in turn: large enough that a thread frees its parser
/// after each.
Documents largeDocuments() {
    constexpr int kCount = 17;
    constexpr std::size_t kLeast = 1'500'000, kMost = 3'000'000;
    const char* const shapes[] = {"elements", "long text", "long value"};
    Documents documents{std::to_string(kCount) + " documents of 1.5 to 3 MB", {}};
    for (int i = 0; i < kCount; ++i) {
        const std::size_t bytes = kLeast + (kMost - kLeast) * i / (kCount - 1);
        documents.texts.push_back(bwexpat::shapeNamed(shapes[i % 3]).build(bytes));
    }
    return documents;
}

/// An update of the size that a server sends most, over and over: a thread keeps its parser for the next one.
Documents updates(const std::string& update) {
    constexpr int kCount = 2'000;
    return {"an update of 1 KB, " + std::to_string(kCount) + " times", std::vector(kCount, update)};
}

std::string nameOf(const Work& work) {
    std::string name = work.documents.what + ", " + std::to_string(work.threads);
    name += work.threads == 1 ? " thread" : " threads";
    if (work.waves) {
        name += " beside " + std::to_string(work.waves) + " waves of " + std::to_string(kWaveThreads) +
                " short-lived threads";
    }
    return name;
}

/// The seconds that `work` takes by the clock, or a negative time if a parse stopped before its end.
double secondsToRun(const Work& work, const std::string& update) {
    std::atomic<bool> whole = true;
    const auto readAll = [&whole](const std::vector<std::string>& documents) {
        for (const std::string& document : documents) {
            if (!bwexpat::readsToTheEnd(document)) whole = false;
        }
    };
    const std::vector<std::string> updates{update};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    threads.reserve(work.threads);
    for (int i = 0; i < work.threads; ++i) threads.emplace_back(readAll, std::cref(work.documents.texts));
    for (int wave = 0; wave < work.waves; ++wave) {
        std::vector<std::thread> shortLived;
        shortLived.reserve(kWaveThreads);
        for (int i = 0; i < kWaveThreads; ++i) shortLived.emplace_back(readAll, std::cref(updates));
        for (std::thread& thread : shortLived) thread.join();
    }
    for (std::thread& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return whole ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
    const int runs = once ? 1 : 3;
    // Deep enough that each thread frees its parser after each parse, and has expat allocate each level
    // again.
    const int levels = once ? 10'000 : 100'000;

    const Documents deep = nested(levels);
    const Documents large = largeDocuments();
    const std::string update = bwexpat::shapeNamed("elements").build(1024);
    const Documents repeated = updates(update);
    const Work works[] = {{deep, 1}, {deep, 8}, {deep, 16, 40}, {large, 16}, {repeated, 1}, {repeated, 16}};

    // The works take turns, so that a spell in which the machine is busy slows the runs of all.
    std::vector<double> shortest(std::size(works), std::numeric_limits<double>::infinity());
    bool read = true;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < std::size(works); ++i) {
            const double seconds = secondsToRun(works[i], update);
            read = read && seconds >= 0;
            shortest[i] = seconds < 0 ? seconds : std::min(shortest[i], seconds);
        }
    }

    std::printf("%10s  %s\n", "ms", "work");
    for (std::size_t i = 0; i < std::size(works); ++i) {
        if (shortest[i] < 0) {
            std::printf("%10s  %s\n", "unread", nameOf(works[i]).c_str());
        } else {
            std::printf("%10.2f  %s\n", shortest[i] * 1e3, nameOf(works[i]).c_str());
        }
    }
    return read ? 0 : 2;
}
