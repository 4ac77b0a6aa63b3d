#pragma once

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace quillmark::test {

/// Gives the process a decimal comma for as long as it lives.
class CommaLocale {
public:
    CommaLocale() {
        setenv("LOCPATH", QUILLMARK_TEST_LOCALES, 1);
        std::setlocale(LC_NUMERIC, "de_DE");
    }
    ~CommaLocale() {
        unsetenv("LOCPATH");
        std::setlocale(LC_NUMERIC, "C");
    }

    bool isActive() const { return std::string_view(std::localeconv()->decimal_point) == ","; }
};

}  // namespace quillmark::test
