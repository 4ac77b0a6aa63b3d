/*
 * Builds message texts from a table of templates. Each public function binds one fixed ID and
 * hands its arguments, in order, to a shared formatter, which looks the template up and fills its
 * placeholders from left to right. Nothing here keeps state between calls.
 */
#include "common/Messages.h"

#include <initializer_list>

#include "MessageTexts.h"

namespace quillmark {
namespace {

constexpr std::size_t kMaxLength = 4095;
constexpr std::string_view kPlaceholder = "%s";

// An unknown ID gives an empty text, so the message comes out empty and its arguments are dropped.
std::string_view loadText(int id) {
    for (const auto& message : res::kMessageTexts) {
        if (message.id == id) return message.text;
    }
    return "";
}

// Goes through the template once and never searches what it has inserted, so a "%s" inside an
// argument stays as it is. With "a %s b" and "X", the loop appends "a X" and the last line adds "
// b". Placeholders without an argument stay in the text.
std::string format(int id, std::initializer_list<std::string_view> arguments = {}) {
    std::string_view rest = loadText(id);
    std::string result;
    for (const std::string_view argument : arguments) {
        const std::size_t at = rest.find(kPlaceholder);
        // Arguments left over once the placeholders run out are ignored.
        if (at == std::string_view::npos) break;
        result.append(rest.substr(0, at)).append(argument);
        rest.remove_prefix(at + kPlaceholder.size());
    }
    return result.append(rest).substr(0, kMaxLength);
}

}  // namespace

std::string formatConnectError(std::string_view url) { return format(1001, {url}); }

std::string formatWrongSystemId() { return format(1002); }

std::string formatUnparsableResponse() { return format(1003); }

std::string formatRejectDescription(std::string_view text) { return format(1004, {text}); }

std::string formatMissingParam(std::string_view name) { return format(1005, {name}); }

std::string formatUnknownOrderType(std::string_view type) { return format(1006, {type}); }

std::string formatUnknownCommand(std::string_view name) { return format(1007, {name}); }

std::string formatEitherOrBoth(std::string_view first, std::string_view second, std::string_view third) {
    return format(1008, {first, second, third});
}

std::string formatMustBeSpecified(std::string_view name) { return format(1009, {name}); }

std::string formatMustBeOorM(std::string_view name) { return format(1010, {name}); }

std::string formatTrailStepEitherOrBoth(std::string_view first, std::string_view second,
                                        std::string_view third) {
    return format(1011, {first, second, third});
}

std::string formatMinVersion(std::string_view version) { return format(1013, {version}); }

std::string formatUnsafePin() { return format(1014); }

}  // namespace quillmark
