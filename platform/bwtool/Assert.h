#pragma once

#include <cstdio>

namespace assert_bw {

/// Reports a broken expectation on the standard error stream; the caller goes on. `text` may be null.
inline void isTrue(bool condition, const char* text) {
    if (!condition) std::fprintf(stderr, "assertion failed: %s\n", text ? text : "");
}

}  // namespace assert_bw
