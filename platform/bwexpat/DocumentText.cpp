#include "bwexpat/DocumentText.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace bwexpat {
namespace {

enum class Encoding { Utf8, Ascii, Latin1 };

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<Encoding> encodingNamed(std::string_view name) {
    if (name.empty() || equalsIgnoringCase(name, "UTF-8")) return Encoding::Utf8;
    if (equalsIgnoringCase(name, "US-ASCII")) return Encoding::Ascii;
    if (equalsIgnoringCase(name, "ISO-8859-1")) return Encoding::Latin1;
    return std::nullopt;
}

/// The encoding's name in an XML declaration; an empty view at its end if it names none.
std::string_view encodingNameIn(std::string_view declaration) {
    const auto none = declaration.substr(declaration.size());
    const auto keyword = declaration.find("encoding");
    const auto quote =
        declaration.find_first_of("'\"", keyword == std::string_view::npos ? declaration.size() : keyword);
    if (quote == std::string_view::npos) return none;
    const auto end = declaration.find(declaration[quote], quote + 1);
    if (end == std::string_view::npos) return none;
    return declaration.substr(quote + 1, end - quote - 1);
}

/// The length of the UTF-8 sequence at the start of `text`, or 0 if it is not one.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // The bounds of the second byte, which rule out overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // No surrogates.
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // Nothing above U+10FFFF.
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// The platform's reader lets some characters through that a document must not hold.
bool isXmlCharacter(std::string_view utf8) {
    if (utf8.size() == 1) return utf8[0] >= 0x20 || utf8[0] == '\t' || utf8[0] == '\n' || utf8[0] == '\r';
    return utf8 != "\xEF\xBF\xBE" && utf8 != "\xEF\xBF\xBF";
}

void appendAsUtf8(std::string& out, std::string_view text, Encoding encoding) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte >= 0x80 && encoding == Encoding::Latin1) {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
            ++i;
            continue;
        }
        const std::size_t length = byte < 0x80                  ? 1
                                   : encoding == Encoding::Utf8 ? utf8SequenceLength(text.substr(i))
                                                                : 0;
        if (length == 0 || !isXmlCharacter(text.substr(i, length))) return;
        out.append(text.substr(i, length));
        i += length;
    }
}

bool isReferableCharacter(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// Whether `text` begins with a reference that a document without a document type may hold.
bool startsWithKnownReference(std::string_view text) {
    const auto end = text.find(';');
    if (end == std::string_view::npos) return false;
    const std::string_view name = text.substr(1, end - 1);
    if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") return true;
    if (!name.starts_with('#') || name.size() < 2) return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t code = 0;
    for (const char digit : digits) {
        const int value = digit >= '0' && digit <= '9'          ? digit - '0'
                          : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                          : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                : -1;
        if (value < 0) return false;
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
    }
    return isReferableCharacter(code);
}

/// Where `markup` first refers to an entity that nothing declares, or to a character that a document must not
/// hold: the platform's reader goes past both. Comments, sections of character data and processing
/// instructions are skipped, since they hold no references.
std::size_t findUnknownReference(std::string_view markup) {
    constexpr std::pair<std::string_view, std::string_view> kLiteral[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::string_view rest = markup.substr(i);
        if (rest[0] == '&') {
            if (!startsWithKnownReference(rest)) return i;
            continue;
        }
        for (const auto& [open, close] : kLiteral) {
            if (!rest.starts_with(open)) continue;
            const auto end = rest.find(close, open.size());
            if (end == std::string_view::npos) return markup.size();
            i += end + close.size() - 1;
            break;
        }
    }
    return markup.size();
}

}  // namespace

std::optional<std::string> asOneDocument(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string document;
    if (text.starts_with(kByteOrderMark)) {
        document.append(kByteOrderMark);
        text.remove_prefix(kByteOrderMark.size());
    }

    // The declaration stays in front, naming the encoding that the reader is given.
    Encoding encoding = Encoding::Utf8;
    const bool declared = text.size() > 5 && text.starts_with("<?xml") &&
                          std::string_view(" \t\r\n").find(text[5]) != std::string_view::npos;
    const auto declarationEnd = declared ? text.find("?>") : std::string_view::npos;
    if (declarationEnd != std::string_view::npos) {
        const std::string_view declaration = text.substr(0, declarationEnd + 2);
        const std::string_view name = encodingNameIn(declaration);
        const auto named = encodingNamed(name);
        if (!named) return std::nullopt;
        encoding = *named;
        const auto nameStart = static_cast<std::size_t>(name.data() - declaration.data());
        document.append(declaration.substr(0, nameStart)).append(name.empty() ? "" : "UTF-8");
        document.append(declaration.substr(nameStart + name.size()));
        text.remove_prefix(declaration.size());
    }

    document.append("<").append(kSequenceRoot).append(">");
    const std::size_t body = document.size();
    appendAsUtf8(document, text, encoding);
    document.resize(body + findUnknownReference(std::string_view(document).substr(body)));
    document.append("</").append(kSequenceRoot).append(">");
    return document;
}

}  // namespace bwexpat
