#include "protocols/MessageText.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace quillmark {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

// The largest also bounds the memory that a hostile message can claim.
constexpr uLong kFirstInflation = 10;
constexpr uLong kLargestInflation = 40;

/// What stands between <name> and the next </name>.
std::optional<std::string_view> findTaggedSection(std::string_view data, const std::string& name) {
    const std::string openingTag = '<' + name + '>';
    const std::size_t opening = data.find(openingTag);
    if (opening == std::string_view::npos) return std::nullopt;
    data.remove_prefix(opening + openingTag.size());
    const std::size_t closing = data.find("</" + name + '>');
    if (closing == std::string_view::npos) return std::nullopt;
    return data.substr(0, closing);
}

/// Skips whatever is not Base64. Padding that is not at the end stands for zero bits.
std::optional<std::string> decodeBase64(std::string_view data) {
    std::string bytes;
    std::uint32_t group = 0;
    int place = 0;
    std::size_t paddedBytes = 0;  // Of the latest group.
    for (const char c : data) {
        const std::size_t value = c == kPadding ? 0 : kBase64Alphabet.find(c);
        if (value == std::string_view::npos) continue;
        if (place == 0) paddedBytes = 0;
        if (c == kPadding && place >= 2 && paddedBytes == 0) paddedBytes = 4 - place;
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (++place < 4) continue;
        for (const int shift : {16, 8, 0}) bytes += static_cast<char>(group >> shift);
        place = 0;
    }
    if (place != 0) return std::nullopt;
    bytes.resize(bytes.size() - paddedBytes);
    return bytes;
}

std::optional<std::string> inflateSection(std::string_view data) {
    if (data.size() > std::numeric_limits<uLong>::max() / kLargestInflation) return std::nullopt;
    const auto size = static_cast<uLong>(data.size());
    for (uLong inflation = kFirstInflation; inflation <= kLargestInflation; inflation *= 2) {
        uLongf length = size * inflation;
        std::string bytes(length, '\0');
        const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                                      reinterpret_cast<const Bytef*>(data.data()), size);
        if (result == Z_BUF_ERROR) continue;
        if (result != Z_OK) break;
        bytes.resize(length);
        return bytes;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MessageText> decodeMessageText(std::string_view text) {
    std::optional<std::string> unwrapped;  // What `text` refers to, once a section has been decoded.
    if (const auto encoded = findTaggedSection(text, "BASE64-DATA")) {
        unwrapped = decodeBase64(*encoded);
        if (!unwrapped) return std::nullopt;
        text = *unwrapped;
    }
    if (const auto compressed = findTaggedSection(text, "DEFLATE-DATA")) {
        unwrapped = inflateSection(*compressed);
        if (!unwrapped) return std::nullopt;
        text = *unwrapped;
    }
    const auto html = findTaggedSection(text, "HTML-DATA");
    if (html) text = *html;
    return MessageText{std::string(text.substr(0, text.find('\0'))), html.has_value()};
}

}  // namespace quillmark
