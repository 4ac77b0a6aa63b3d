#pragma once

#include <string_view>
#include <vector>

namespace quillmark {

using BracketGroups = std::vector<std::vector<std::string_view>>;

/// Whether `text` has the form of a parties text, such as "[a,b c] [d]". If so, and `groups` is given, it
/// receives the tokens of each pair of brackets, which point into `text`.
bool parseBracketGroups(std::string_view text, BracketGroups* groups = nullptr);

}  // namespace quillmark
