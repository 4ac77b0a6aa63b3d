#pragma once

#include <stdexcept>

namespace bwtool {

/// Thrown by the containers for an index outside 0 to size - 1.
class BoundException : public std::out_of_range {
public:
    BoundException() : std::out_of_range("index out of bounds") {}
};

}  // namespace bwtool
