// Times the XML parser on documents of several shapes at two sizes, and fails when the time of a shape grows
// clearly faster than its size: a server's update is read on the delivery thread, so one that is merely large
// must not hold up every table. Then times each file named, which must end with the element `z`, so that two
// platforms can be compared on the same documents. Usage: xml_growth [FILE...]

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "bwexpat/XmlParser.h"

namespace {

/// A document of one or two runs of units. Each ends with the element `z`, which shows that it was read to
/// the end.
struct Shape {
    const char* name;
    std::string_view head, unit, middle;
    // Comes once for each unit, after the middle: the end tags of nested elements, say.
    std::string_view after = {}, tail = {};

    /// The document, of about `bytes` bytes. A `%` in the unit is its number, so that names differ.
    std::string build(std::size_t bytes) const {
        std::string units, afters;
        for (std::size_t i = 0; units.size() + afters.size() < bytes; ++i) {
            const auto number = unit.find('%');
            if (number == std::string_view::npos) {
                units.append(unit);
            } else {
                units.append(unit.substr(0, number))
                    .append(std::to_string(i))
                    .append(unit.substr(number + 1));
            }
            afters.append(after);
        }
        return std::string(head).append(units).append(middle).append(afters).append(tail);
    }
};

// The first is the plain shape that the others are measured against.
const Shape kShapes[] = {
    {"elements", "<r>", "<e a='1'/>", "<z/></r>"},
    {"attributes", "<r><e", " a%='1'", "/><z/></r>"},
    {"attributes, then elements", "<r", " a%='1'", ">", "<e/>", "<z/></r>"},
    {"roots", "", "<e a='1'/>", "<z/>"},
    {"depth", "", "<e>", "<z/>", "</e>"},
    {"long name", "<r><e", "e", "/><z/></r>"},
    {"colons in a name", "<r><e", ":", "/><z/></r>"},
    {"blanks in a tag", "<r><e", " ", "a='1'/><z/></r>"},
    {"long attribute name", "<r><e a", "a", "='1'/><z/></r>"},
    {"long value", "<r><e a='", "v", "'/><z/></r>"},
    {"entities in a value", "<r><e a='", "&amp;", "'/><z/></r>"},
    {"characters in a value", "<r><e a='", "&#65;&#x42;", "'/><z/></r>"},
    {"leading zeros", "<r><e a='&#", "0", "65;'/><z/></r>"},
    {"long text", "<r>", "t", "<z/></r>"},
    {"references in text", "<r>", "&lt;&#65;&#x1F600;", "<z/></r>"},
    {"comments", "<r>", "<!--c-->", "<z/></r>"},
    {"long comment", "<r><!--", "c", "--><z/></r>"},
    {"character data", "<r>", "<![CDATA[c]]>", "<z/></r>"},
    {"long character data", "<r><![CDATA[", "c", "]]><z/></r>"},
    {"instructions", "<r>", "<?p i?>", "<z/></r>"},
    {"long instruction", "<r><?p ", "i", "?><z/></r>"},
    {"blanks", "<r>", " ", "<z/></r>"},
    {"namespaces", "<r", " xmlns:p%='u'", "/><z/>"},
    {"prefixed attributes", "<r xmlns:p='u'", " p:a%='1'", "/><z/>"},
    {"prefixes in scope", "<r xmlns:p='u'", " xmlns:q%='u'", ">", "<p:e p:a='1'/>", "<z/></r>"},
    {"nested default namespaces", "", "<e xmlns='u'>", "<z/>", "</e>"},
    {"nested namespaces", "", "<p:e xmlns:p='u'>", "<z/>", "</p:e>"},
};

class LastElement : public bwexpat::IXmlParserHandler {
public:
    void startElement(const char* name, const char** /*attributes*/) override { last = name; }
    std::string last;
};

/// The time of one parse, of the many that fill a span long enough to be measured; or a negative time if the
/// parser stopped before the end.
double secondsToParse(const std::string& document) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLeastSpan = std::chrono::milliseconds(20);
    int parses = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    do {
        LastElement handler;
        bwexpat::XmlParser::Parse(document.data(), static_cast<int>(document.size()), &handler);
        if (handler.last != "z") return -1;
        ++parses;
        elapsed = Clock::now() - start;
    } while (elapsed < kLeastSpan);
    return std::chrono::duration<double>(elapsed).count() / parses;
}

/// The shortest time of a few runs on each document. The documents take turns, so that a spell in which the
/// machine is busy slows the runs of both.
template <std::size_t N>
std::array<double, N> shortestSecondsToParse(const std::array<std::string, N>& documents) {
    constexpr int kRuns = 5;
    std::array<double, N> shortest;
    shortest.fill(std::numeric_limits<double>::infinity());
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t i = 0; i < documents.size(); ++i) {
            const double seconds = secondsToParse(documents[i]);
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
    // Large enough that the plain shape takes milliseconds, so that a quadratic one stands out by far.
    constexpr std::size_t kSmall = std::size_t{64} * 1024;
    constexpr std::size_t kFactor = 8;
    // Linear time grows as the size, quadratic time as its square; this lies well between them.
    constexpr double kMostGrowth = 3.0 * kFactor;

    std::printf("%10s %8s %10s %8s %7s  %s\n", "small, ms", "/plain", "large, ms", "/plain", "growth",
                "shape");
    std::array<double, 2> plain = {};
    bool passed = true;
    for (const Shape& shape : kShapes) {
        const auto seconds =
            shortestSecondsToParse(std::array{shape.build(kSmall), shape.build(kSmall * kFactor)});
        if (&shape == kShapes) plain = seconds;
        if (seconds[0] < 0 || seconds[1] < 0) {
            std::printf("%-46s  %s\n", "stopped before its end", shape.name);
            passed = false;
            continue;
        }
        const double growth = seconds[1] / seconds[0];
        std::printf("%10.2f %8.2f %10.2f %8.2f %7.2f  %s%s\n", seconds[0] * 1e3, seconds[0] / plain[0],
                    seconds[1] * 1e3, seconds[1] / plain[1], growth, shape.name,
                    growth > kMostGrowth ? ": grows too fast" : "");
        passed = passed && growth <= kMostGrowth;
    }
    if (!passed) std::printf("A shape was not read whole, or grew more than %.0f times\n", kMostGrowth);

    if (argc > 1) std::printf("\n%10s  %s\n", "ms", "document");
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::string document{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const double seconds = file ? shortestSecondsToParse(std::array{document})[0] : -1;
        if (seconds < 0) {
            std::printf("%10s  %s\n", "unread", argv[i]);
            passed = false;
        } else {
            std::printf("%10.2f  %s\n", seconds * 1e3, argv[i]);
        }
    }
    return passed ? 0 : 1;
}
