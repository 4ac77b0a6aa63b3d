#pragma once

#include <clocale>
#include <string_view>

#include "support/Environment.h"

namespace quillmark::test {

/// Gives the process a decimal comma for as long as it lives.
class CommaLocale {
public:
#if defined(_WIN32)
    CommaLocale() { std::setlocale(LC_NUMERIC, "German_Germany.1252"); }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
#else
    CommaLocale() {
        setEnvironment("LOCPATH", QUILLMARK_TEST_LOCALES);
        std::setlocale(LC_NUMERIC, "de_DE");
    }
    ~CommaLocale() {
        setEnvironment("LOCPATH", nullptr);
        std::setlocale(LC_NUMERIC, "C");
    }
#endif

    bool isActive() const { return std::string_view(std::localeconv()->decimal_point) == ","; }
};

}  // namespace quillmark::test
