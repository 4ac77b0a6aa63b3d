#pragma once

#include <string>
#include <string_view>

namespace quillmark {

/// One entry of a list of named values whose order matters.
struct NamedValue {
    NamedValue(std::string_view entryName, std::string_view entryValue)
        : name(entryName), value(entryValue) {}

    std::string name;
    std::string value;
};

/// Room for the fields of a usual command, so that filling it does not grow its list step by step.
inline constexpr int kUsualCommandFields = 12;

}  // namespace quillmark
