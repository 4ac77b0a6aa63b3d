/*
 * Checks bracketed text and splits each group into tokens in one pass, handing over the result
 * only when the whole text is well formed.
 */
#include "wire/BracketGroups.h"

#include <algorithm>
#include <utility>

namespace quillmark {
namespace {

std::vector<std::string_view> splitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, text.find_first_of(" ,"));
        // Neighbouring separators, as in "a, b", produce empty tokens, which are dropped.
        if (!token.empty()) tokens.push_back(token);
        // Removes the token and its separator; the minimum covers the last token, which has no
        // separator after it.
        text.remove_prefix(std::min(text.size(), token.size() + 1));
    }
    return tokens;
}

}  // namespace

bool parseBracketGroups(std::string_view text, BracketGroups* groups) {
    constexpr std::size_t kNone = std::string_view::npos;
    if (text.empty()) return false;

    BracketGroups found;
    // Text made only of spaces skips the loop and succeeds with no groups, though empty text
    // fails.
    for (std::size_t open = text.find_first_not_of(' '); open != kNone;) {
        const std::size_t close = text.find(']', open);
        if (text[open] != '[' || close == kNone) return false;
        if (groups) found.push_back(splitTokens(text.substr(open + 1, close - open - 1)));
        open = text.find_first_not_of(' ', close + 1);
    }
    // Reached only on success, so a failed parse leaves the caller's groups untouched.
    if (groups) *groups = std::move(found);
    return true;
}

}  // namespace quillmark
