// Times the XML parser on documents of several shapes at two sizes, and fails when the time of a shape grows
// clearly faster than its size: a server's update is read on the delivery thread, so one that is merely large
// must not hold up every table. Then times each file named, which must end with the element `z`, so that two
// platforms can be compared on the same documents. Each time is the shortest of five runs; with --once, of
// one parse, which says nothing of speed. Ends with status 1 when a shape grew too fast, and 2 when a
// document was not read to its end. Usage: xml_growth [--once] [FILE...]

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "XmlShapes.h"

namespace {

using Clock = std::chrono::steady_clock;

/// How each document is timed: the shortest of `runs` runs, each of as many parses as fill `leastSpan`.
struct Timing {
    int runs;
    Clock::duration leastSpan;
};

constexpr Timing kMeasured{5, std::chrono::milliseconds(20)};
constexpr Timing kOnce{1, Clock::duration::zero()};

/// The time of one parse, of those that fill the span; or a negative time if the parser stopped before the
/// end.
double secondsToParse(const std::string& document, Clock::duration leastSpan) {
    int parses = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    do {
        if (!bwexpat::readsToTheEnd(document)) return -1;
        ++parses;
        elapsed = Clock::now() - start;
    } while (elapsed < leastSpan);
    return std::chrono::duration<double>(elapsed).count() / parses;
}

/// The shortest time of the runs on each document. The documents take turns, so that a spell in which the
/// machine is busy slows the runs of both.
template <std::size_t N>
std::array<double, N> shortestSecondsToParse(const std::array<std::string, N>& documents,
                                             const Timing& timing) {
    std::array<double, N> shortest;
    shortest.fill(std::numeric_limits<double>::infinity());
    for (int run = 0; run < timing.runs; ++run) {
        for (std::size_t i = 0; i < documents.size(); ++i) {
            const double seconds = secondsToParse(documents[i], timing.leastSpan);
            if (seconds < 0) {
                shortest.fill(seconds);
                return shortest;
            }
            shortest[i] = std::min(shortest[i], seconds);
        }
    }
    return shortest;
}

}  // namespace

int main(int argc, char** argv) {
    const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
    const Timing& timing = once ? kOnce : kMeasured;
    const int firstFile = once ? 2 : 1;
    // Large enough that the plain shape takes milliseconds, so that a quadratic one stands out by far.
    constexpr std::size_t kSmall = std::size_t{64} * 1024;
    constexpr std::size_t kFactor = 16;
    // Linear time grows as the size, 16 times, and quadratic time as its square. On a busy machine a linear
    // shape has grown almost four times as fast as its size, as the larger document left the caches that
    // other programs share; this lies twice as far from either.
    constexpr double kMostGrowth = kFactor * kFactor / 2.0;
    constexpr int kMostTimings = 3;

    std::printf("%10s %8s %10s %8s %7s  %s\n", "small, ms", "/plain", "large, ms", "/plain", "growth",
                "shape");
    std::array<double, 2> plain = {};
    bool read = true, linear = true;
    for (const bwexpat::Shape& shape : bwexpat::kShapes) {
        const std::array documents{shape.build(kSmall), shape.build(kSmall * kFactor)};
        auto seconds = shortestSecondsToParse(documents, timing);
        // A busy spell that falls on the larger document's runs looks like growth, so such a shape is timed
        // again, and judged by the shortest times of all.
        for (int timed = 1; timed < kMostTimings && seconds[1] / seconds[0] > kMostGrowth; ++timed) {
            const auto again = shortestSecondsToParse(documents, timing);
            for (std::size_t i = 0; i < seconds.size(); ++i) {
                seconds[i] = again[i] < 0 ? again[i] : std::min(seconds[i], again[i]);
            }
        }
        if (&shape == bwexpat::kShapes) plain = seconds;
        if (seconds[0] < 0 || seconds[1] < 0) {
            std::printf("%-46s  %s\n", "stopped before its end", shape.name);
            read = false;
            continue;
        }
        const double growth = seconds[1] / seconds[0];
        std::printf("%10.2f %8.2f %10.2f %8.2f %7.2f  %s%s\n", seconds[0] * 1e3, seconds[0] / plain[0],
                    seconds[1] * 1e3, seconds[1] / plain[1], growth, shape.name,
                    growth > kMostGrowth ? ": grows too fast" : "");
        linear = linear && growth <= kMostGrowth;
    }
    if (!read) std::printf("A shape was not read to its end\n");
    if (!linear) std::printf("A shape grew more than %.0f times\n", kMostGrowth);

    if (argc > firstFile) std::printf("\n%10s  %s\n", "ms", "document");
    for (int i = firstFile; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::string document{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const double seconds = file ? shortestSecondsToParse(std::array{document}, timing)[0] : -1;
        if (seconds < 0) {
            std::printf("%10s  %s\n", "unread", argv[i]);
            read = false;
        } else {
            std::printf("%10.2f  %s\n", seconds * 1e3, argv[i]);
        }
    }
    return !read ? 2 : !linear ? 1 : 0;
}
