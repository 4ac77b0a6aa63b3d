#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and text that never depend on the host program's locale.

namespace quillmark {

/// Reads what `atof` reads in the "C" locale, the sign of zero included ("-0" is -0.0); a number too large
/// for a double, or one that is no finite number, gives 0.
double parseDouble(std::string_view text);

/// Reads what `atoi` reads; a number that is too large is clamped.
int parseInt(std::string_view text);

/// As `parseInt`, but only if nothing follows the number. An empty text is 0.
std::optional<int> parseWholeInt(std::string_view text);

/// As "%f": a point and six decimals.
std::string doubleToString(double value);

/// As "%d".
inline std::string intToString(int value) { return std::to_string(value); }

/// 0 is how every figure shows that it is missing.
inline double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

/// Truncates toward zero and clamps to the range of int; NaN gives 0.
int clampToInt(double value);

}  // namespace quillmark
