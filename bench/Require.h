#pragma once

#include <stdexcept>

namespace quillmark::bench {

/// Ends the program with a failure: the time of work that did not happen is no result.
inline void require(bool holds, const char* expectation) {
    if (!holds) throw std::runtime_error(expectation);
}

}  // namespace quillmark::bench
