#pragma once

#include "stores/SystemProperties.h"

namespace quillmark {

/// The kinds of trailing order that a server accepts. The last two apply to stops alone.
enum class TrailingMode {
    TRAILING_MODE_NONE = 0,
    TRAILING_MODE_DYNAMIC = 1,
    TRAILING_MODE_FLUCTUATE = 2,
    TRAILING_MODE_FLUCTUATE_AND_DYNAMIC = 3,
    TRAILING_MODE_STOP_DYNAMIC = 4,
    TRAILING_MODE_STOP_USED = 5,
};

TrailingMode readTrailingMode(const SystemProperties& properties);

}  // namespace quillmark
