#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmark {

struct MessageText {
    std::string text;
    bool isHtml = false;
};

/// Unwraps the sections of a server's message, each of which may be missing: BASE64-DATA outermost, then
/// DEFLATE-DATA, then HTML-DATA. Empty when one of them is damaged or inflates to over 40 times its size.
std::optional<MessageText> decodeMessageText(std::string_view text);

}  // namespace quillmark
