/*
 * Checks conversions between UTC, New York, the machine's zone and the server's zone, with times
 * counted in days. A converter works before any login, and the server zone then follows the
 * properties that a login brings.
 */
#include <cmath>
#include <cstdlib>

#include "support/Client.h"
#include "support/Environment.h"

namespace quillmark::test {
namespace {

using enum TimeZoneCode;

constexpr double kHour = 1.0 / 24;
constexpr double kMillisecond = kHour / 3'600'000;

/// Whether New York changes its clocks at the right moments of 2012.
bool knowsNewYork() {
    const auto converter = qmkAdopt(qmkAdopt(CQmkTransport::createSession())->getTimeConverter());
    // On March 11, 2012 clocks moved at 2:00 standard time, which is 7:00 UTC, and on November 4
    // at 2:00 daylight time, which is 6:00 UTC. Each change is tested one millisecond before and
    // exactly at it.
    const double spring = 40979 + 7 * kHour;
    const double autumn = 41217 + 6 * kHour;
    const std::pair<double, int> offsets[] = {
        {spring - kMillisecond, -5}, {spring, -4}, {autumn - kMillisecond, -4}, {autumn, -5}};
    return std::all_of(std::begin(offsets), std::end(offsets), [&](const auto& c) {
        return std::abs(converter->convert(c.first, UTC, NEW_YORK) - c.first - c.second * kHour) <
               kMillisecond / 2;
    });
}

TEST(TimeConverterDeathTest, KnowsNewYorkWithAndWithoutAZoneDatabase) {
#if !defined(_WIN32)  // Windows keeps its zones itself.
    // Zones are cached, so the database is hidden in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process reports its result as an exit code, 0 for success.
    EXPECT_EXIT((setEnvironment("TZDIR", "/nonexistent"), std::_Exit(knowsNewYork() ? 0 : 1)),
                testing::ExitedWithCode(0), "");
#endif
    EXPECT_TRUE(knowsNewYork());
}

TEST(TimeConverter, TheServerZoneIsUtcUnlessALoginNamesAKnownOne) {
    // SERVER_TIME_UTC wins over the named zone, and a file path is not accepted as a zone name.
    const std::pair<wiremsg::Properties, int> cases[] = {
        {{}, 0},
        {{{"BASE_TIME_ZONE", "Asia/Tokyo"}}, 9},
        {{{"BASE_TIME_ZONE", "Asia/Tokyo"}, {"SERVER_TIME_UTC", "UTC"}}, 0},
        {{{"BASE_TIME_ZONE", "/usr/share/zoneinfo/Asia/Tokyo"}}, 0},
    };
    const double winterNoon = 40923.5;
    for (const auto& [properties, offset] : cases) {
        Client client({.properties = properties});
        const auto converter = qmkAdopt(client.session->getTimeConverter());
        // Before the login the server zone is UTC. The same converter must follow the login
        // afterwards: with Tokyo, New York's winter noon moves by 5 + 9 = 14 hours.
        EXPECT_EQ(converter->convert(winterNoon, UTC, SERVER), winterNoon);
        client.connect();
        EXPECT_NEAR(converter->convert(winterNoon, NEW_YORK, SERVER), winterNoon + (5 + offset) * kHour,
                    kMillisecond);
    }
}

TEST(TimeConverter, UsesTheMachinesZoneAndSurvivesBadInput) {
#if defined(_WIN32)
    // Windows reads the machine's zone as a program starts, and CTest starts this one in Tokyo's.
    const auto converter = qmkAdopt(qmkAdopt(CQmkTransport::createSession())->getTimeConverter());
#else
    setEnvironment("TZ", "Asia/Tokyo");
    const auto converter = qmkAdopt(qmkAdopt(CQmkTransport::createSession())->getTimeConverter());
    // The results below still expect Tokyo: 41000.375 less nine hours is 41000.
    setEnvironment("TZ", nullptr);
#endif
    EXPECT_EQ(converter->convert(41000.375, LOCAL, UTC), 41000);
    // A time out of range and an unknown zone code both return the input unchanged, whereas NaN
    // gives 0.
    EXPECT_EQ(converter->convert(1e300, LOCAL, LOCAL), 1e300);
    EXPECT_EQ(converter->convert(41000.5, TimeZoneCode{4}, LOCAL), 41000.5);
    EXPECT_EQ(converter->convert(std::nan(""), UTC, LOCAL), 0);
}

}  // namespace
}  // namespace quillmark::test
