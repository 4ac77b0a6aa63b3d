/*
 * Offers one function per message, so that callers need to know neither IDs nor templates. The
 * arguments fill the placeholders in the order of the parameters and are read only during the
 * call; the returned string owns its text and doesn't depend on them afterwards.
 */
#pragma once

#include <string>
#include <string_view>

// The texts of res/MessageTexts.h with their placeholders filled in, cut to at most 4095 characters.

namespace quillmark {

std::string formatConnectError(std::string_view url);
std::string formatWrongSystemId();
std::string formatUnparsableResponse();
std::string formatRejectDescription(std::string_view text);
std::string formatMissingParam(std::string_view name);
std::string formatUnknownOrderType(std::string_view type);
std::string formatUnknownCommand(std::string_view name);
std::string formatEitherOrBoth(std::string_view first, std::string_view second, std::string_view third);
std::string formatMustBeSpecified(std::string_view name);
std::string formatMustBeOorM(std::string_view name);
std::string formatTrailStepEitherOrBoth(std::string_view first, std::string_view second,
                                        std::string_view third);
std::string formatMinVersion(std::string_view version);
std::string formatUnsafePin();

}  // namespace quillmark
