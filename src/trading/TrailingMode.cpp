#include "trading/TrailingMode.h"

#include "common/Text.h"

namespace quillmark {

TrailingMode readTrailingMode(const SystemProperties& properties) {
    using enum TrailingMode;
    const auto textOf = [&](std::string_view name) { return properties.find(name).value_or(""); };
    const auto isYes = [](std::string_view text) { return equalsIgnoreCase(text, "Y"); };

    const std::string fluctuate = textOf("TRAILING_FLUCTUATE");
    std::string dynamic = textOf("TRAILING_DYMANIC");  // Servers use both spellings.
    if (dynamic.empty()) dynamic = textOf("TRAILING_DYNAMIC");

    if (isYes(fluctuate))
        return isYes(dynamic) ? TRAILING_MODE_FLUCTUATE_AND_DYNAMIC : TRAILING_MODE_FLUCTUATE;
    if (isYes(dynamic)) return TRAILING_MODE_DYNAMIC;

    // The properties for stops count only when the server says nothing about trailing in general; a dynamic
    // stop outranks a fixed one.
    if (!fluctuate.empty() || !dynamic.empty()) return TRAILING_MODE_NONE;
    TrailingMode mode = TRAILING_MODE_NONE;
    if (isYes(textOf("TRAILING_STOP_USED"))) mode = TRAILING_MODE_STOP_USED;
    if (isYes(textOf("TRAILING_STOP_DYNAMIC"))) mode = TRAILING_MODE_STOP_DYNAMIC;
    return mode;
}

}  // namespace quillmark
