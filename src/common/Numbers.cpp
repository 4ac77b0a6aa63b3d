#include "common/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/Text.h"

namespace quillmark {
namespace {

using IntLimits = std::numeric_limits<int>;

/// Steps over leading white space and one sign; true for a minus.
bool takeSign(std::string_view& text) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// Steps over an integer; empty when there are no digits.
std::optional<int> takeInt(std::string_view& text) {
    const bool negative = takeSign(text);
    if (text.empty() || !isDigit(text[0])) return std::nullopt;
    const std::int64_t limit = std::int64_t{IntLimits::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; !text.empty() && isDigit(text[0]); text.remove_prefix(1)) {
        magnitude = std::min(limit, magnitude * 10 + (text[0] - '0'));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

/// The place of the first significant digit of `number`, in powers of its base, with its exponent applied:
/// below 0 exactly when the number is below 1. `number` has a digit other than 0.
std::int64_t orderOf(std::string_view number, bool hex) {
    const std::size_t exponentAt = number.find_first_of(hex ? "pP" : "eE");
    const std::string_view digits = number.substr(0, exponentAt);
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    const auto first = static_cast<std::int64_t>(digits.find_first_not_of("0."));
    const std::int64_t place = first < point ? point - first - 1 : point - first;
    const std::int64_t exponent =
        exponentAt == std::string_view::npos ? 0 : parseInt(number.substr(exponentAt + 1));
    // A hexadecimal exponent counts powers of 2.
    return (hex ? 4 : 1) * place + exponent;
}

}  // namespace

double parseDouble(std::string_view text) {
    const bool negative = takeSign(text);
    const double zero = negative ? -0.0 : 0.0;
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);
    // Where no number follows "0x", what is read is the 0 before it.
    const double nothing = hex ? zero : 0.0;
    if (text.empty() || text[0] == '-') return nothing;

    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::invalid_argument) return nothing;
    if (error == std::errc::result_out_of_range) return orderOf({text.data(), end}, hex) < 0 ? zero : 0.0;
    if (!std::isfinite(magnitude)) return nothing;
    return negative ? -magnitude : magnitude;
}

int parseInt(std::string_view text) { return takeInt(text).value_or(0); }

std::optional<int> parseWholeInt(std::string_view text) {
    if (text.empty()) return 0;
    const std::optional<int> value = takeInt(text);
    return text.empty() ? value : std::nullopt;
}

std::string doubleToString(double value) {
    constexpr int kDecimals = 6;
    // The sign, every digit of the largest double, the point and the decimals.
    std::array<char, 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kDecimals> buffer;
    char* const end = buffer.data() + buffer.size();
    return {buffer.data(), std::to_chars(buffer.data(), end, value, std::chars_format::fixed, kDecimals).ptr};
}

int clampToInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, IntLimits::min(), IntLimits::max()));
}

}  // namespace quillmark
