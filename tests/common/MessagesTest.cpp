/*
 * Checks that a % in an argument stays plain text and that a long description is cut to 4095
 * characters, prefix included.
 */
#include "common/Messages.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(Messages, ArgumentsAreTakenLiterallyAndLongTextsAreCut) {
    EXPECT_EQ(formatEitherOrBoth("%s", "%n", "c"), "Either '%s' or both '%n' and 'c' must be specified.");
    EXPECT_EQ(formatRejectDescription(std::string(10'000, 'x')), "Desc=" + std::string(4090, 'x'));
}

}  // namespace
}  // namespace quillmark
