#pragma once

#include <exception>

namespace quillmark {

/// Thrown when a pure virtual operation of one of the library's objects is called.
class PureCallException : public std::exception {};

}  // namespace quillmark
