#pragma once

#include <string_view>

// The conversions that only cells have; numbers are read by `parseDouble` and `parseInt`.

namespace quillmark {

/// Reads MMDDYYYYhhmmss, or MMDDYYYYhhmmssSSS, as an OLE automation date. Of any other number of digits the
/// first 14 count. Whatever is shorter, holds another character or is no valid time gives 0.
double parseDateCell(std::string_view text);

constexpr bool parseFlagCell(std::string_view text) { return text.starts_with('Y'); }

}  // namespace quillmark
