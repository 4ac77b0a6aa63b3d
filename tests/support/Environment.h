#pragma once

#include <cstdlib>

namespace quillmark::test {

/// Sets or, with a null value, removes a variable of the process's environment.
inline void setEnvironment(const char* name, const char* value) {
#if defined(_WIN32)
    _putenv_s(name, value ? value : "");
#else
    value ? setenv(name, value, 1) : unsetenv(name);
#endif
}

}  // namespace quillmark::test
