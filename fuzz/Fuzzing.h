#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "support/GroupText.h"

namespace quillmark::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The pieces between the separators, without the empty ones.
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        text.remove_prefix(piece.size() + (piece.size() < text.size() ? 1 : 0));
    }
    return pieces;
}

/// Null when a value that is marked as a number is none.
inline wiremsg::Owned<wiremsg::IFieldGroup> tryGroupOf(std::string_view text) {
    try {
        return test::groupOf(text);
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

/// Aborts, because the library swallows an exception that leaves a callback.
inline void require(bool holds, const char* invariant, const char* subject = "") {
    if (holds) return;
    std::fprintf(stderr, "Broken invariant: %s %s\n", invariant, subject);
    std::abort();
}

}  // namespace quillmark::fuzz
