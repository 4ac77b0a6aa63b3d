#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quillmark {

/// A text from outside, where null stands for empty.
constexpr std::string_view textOrEmpty(const char* text) { return text ? text : ""; }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// Compares without regard to the case of ASCII letters, whatever the locale.
constexpr bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

/// Removes everything up to and including the first `separator` from `text`, and returns what stood before
/// it. Without a separator that is the whole text.
constexpr std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

}  // namespace quillmark
