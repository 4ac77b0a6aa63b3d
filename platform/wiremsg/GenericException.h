#pragma once

#include <stdexcept>

namespace wiremsg {

/// A failure with a text for the user.
class GenericException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    const char* getText() const noexcept { return what(); }
};

}  // namespace wiremsg
