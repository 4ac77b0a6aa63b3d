#pragma once

#include <string_view>

#include "common/Text.h"

namespace quillmark {

/// Any other name stands for the table protocol.
constexpr bool isRtmp(std::string_view protocolName) { return equalsIgnoreCase(protocolName, "RTMP"); }

}  // namespace quillmark
