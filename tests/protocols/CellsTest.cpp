#include "protocols/Cells.h"

#include <gtest/gtest.h>

#include <utility>

namespace quillmark {
namespace {

TEST(Cells, ADateHasMillisecondsOnlyWithSeventeenDigits) {
    constexpr double kSecond = 1.0 / 86400;
    constexpr double kTime = 41274 + (23 * 3600 + 58 * 60 + 59) * kSecond;
    const std::pair<const char*, double> cases[] = {
        {"12312012235859", kTime},
        {"12312012235859123", kTime + 0.123 * kSecond},
        {"123120122358591", kTime},
        {"123120122358591234", kTime},
        {"", 0},
        {"1231201223585", 0},
        {"1231201223585x", 0},
        {"12312012235859\r", 0},
        {"31122012235859", 0},
    };
    for (const auto& [text, date] : cases) EXPECT_DOUBLE_EQ(parseDateCell(text), date) << text;
}

}  // namespace
}  // namespace quillmark
