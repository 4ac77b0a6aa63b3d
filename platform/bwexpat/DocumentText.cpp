#include "bwexpat/DocumentText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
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

constexpr std::uint32_t kLastCharacter = 0x10FFFF;

bool isReferableCharacter(std::uint32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= kLastCharacter);
}

struct Reference {
    std::size_t length = 0;
    std::uint32_t character = 0;
    bool named = false;  // An entity, which stands for one of the characters that markup gives a meaning to.
};

constexpr std::pair<std::string_view, char> kEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};

/// The reference at the start of `text` if a document without a document type may hold it.
std::optional<Reference> knownReferenceAt(std::string_view text) {
    const auto end = text.find(';');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(1, end - 1);
    for (const auto& [entity, character] : kEntities) {
        if (name == entity) return Reference{end + 1, static_cast<std::uint32_t>(character), true};
    }
    if (!name.starts_with('#') || name.size() < 2) return std::nullopt;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return std::nullopt;
    // Leading zeros may be as many as they like; a number past the last character is refused as soon as it is
    // past it, before it can overflow.
    std::uint32_t code = 0;
    for (const char digit : digits) {
        const int value = digit >= '0' && digit <= '9'          ? digit - '0'
                          : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                          : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                : -1;
        if (value < 0) return std::nullopt;
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
        if (code > kLastCharacter) return std::nullopt;
    }
    if (!isReferableCharacter(code)) return std::nullopt;
    return Reference{end + 1, code};
}

/// A character beyond U+FFFF in UTF-8.
std::string utf8Of(std::uint32_t code) {
    return {static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
}

// A name is written with no colon in it, as `nameAsRead` explains. The marker may begin a name, as a colon
// may, and is ASCII: some kilobytes into a document, Wine's reader can lose its place in a name that holds
// other characters, and end the document there.
constexpr char kNameMarker = '_';
constexpr std::string_view kColonWritten = "_-", kMarkerWritten = "__";

/// How many bytes of a name at the start of `text` are written otherwise, and as what.
std::optional<std::pair<std::size_t, std::string_view>> nameEscapeAt(std::string_view text) {
    if (text.starts_with(':')) return std::pair{std::size_t{1}, kColonWritten};
    if (text.starts_with(kNameMarker)) return std::pair{std::size_t{1}, kMarkerWritten};
    return std::nullopt;
}

/// How a comment that expat would read is handed on, or nothing where expat would stop at it. Wine's reader
/// can lose its place in a comment that follows another node across the end of what it has read so far, and
/// then ends the document. A comment holds nothing that is reported, so an empty instruction, which may stand
/// wherever a comment may, takes its place.
std::optional<std::string_view> commentAsHandedOn(std::string_view comment) {
    constexpr std::string_view kStart = "<!--", kEnd = "-->", kStandIn = "<?c?>";
    const auto dashes = comment.find("--", kStart.size());
    if (dashes != std::string_view::npos && comment.substr(dashes, kEnd.size()) != kEnd) return std::nullopt;
    return kStandIn;
}

/// Appends `markup` up to where expat would stop and the platform's reader would not: at a reference to an
/// entity that nothing declares or to a character that a document must not hold, after an attribute that
/// nothing parts from the next, and at two hyphens inside a comment. The reader cuts a character reference
/// beyond U+FFFF in an attribute to 16 bits, so such a reference is written as its character, which stands
/// for itself anywhere. Wine's reader crashes after some hundred thousand entities, and not after as many
/// character references, so an entity is written as the reference to its character. A name is written as
/// `nameAsRead` explains. Comments, sections of character data and processing instructions hold no
/// references.
void appendAsExpatReadsIt(std::string& out, std::string_view markup) {
    constexpr std::string_view kComment = "<!--";
    constexpr std::pair<std::string_view, std::string_view> kLiteral[] = {
        {kComment, "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    constexpr std::string_view kAfterAttribute = " \t\r\n/>";
    std::size_t copied = 0;
    const auto copyUpTo = [&](std::size_t end) {
        out.append(markup.substr(copied, end - copied));
        copied = end;
    };
    // Writes `text` in place of the `length` bytes at `i`, and moves `i` to the last of them.
    const auto replace = [&](std::size_t& i, std::size_t length, std::string_view text) {
        copyUpTo(i);
        out.append(text);
        copied = i + length;
        i = copied - 1;
    };
    bool inTag = false;
    char quote = 0;  // The quote that the attribute value being read began with.
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const std::string_view rest = markup.substr(i);
        if (rest[0] == '&') {
            const auto reference = knownReferenceAt(rest);
            if (!reference) return copyUpTo(i);
            if (reference->character >= 0x10000) {
                replace(i, reference->length, utf8Of(reference->character));
            } else if (reference->named) {
                replace(i, reference->length, "&#" + std::to_string(reference->character) + ";");
            }
        } else if (quote) {
            if (rest[0] != quote) continue;
            quote = 0;
            if (rest.size() > 1 && kAfterAttribute.find(rest[1]) == std::string_view::npos)
                return copyUpTo(i + 1);
        } else if (inTag) {
            if (rest[0] == '\'' || rest[0] == '"') quote = rest[0];
            inTag = rest[0] != '>';
            if (const auto escape = nameEscapeAt(rest)) replace(i, escape->first, escape->second);
        } else if (rest[0] == '<') {
            const auto* literal =
                std::find_if(std::begin(kLiteral), std::end(kLiteral),
                             [&](const auto& delimiters) { return rest.starts_with(delimiters.first); });
            if (literal == std::end(kLiteral)) {
                inTag = true;
                continue;
            }
            const auto end = rest.find(literal->second, literal->first.size());
            if (end == std::string_view::npos) break;
            const std::size_t length = end + literal->second.size();
            if (literal->first != kComment) {
                i += length - 1;
                continue;
            }
            const auto comment = commentAsHandedOn(rest.substr(0, length));
            if (!comment) return copyUpTo(i);
            replace(i, length, *comment);
        }
    }
    copyUpTo(markup.size());
}

}  // namespace

std::string nameAsRead(std::string_view written) {
    std::string name;
    for (auto marker = written.find(kNameMarker); marker != std::string_view::npos;
         marker = written.find(kNameMarker)) {
        const bool colon = written.substr(marker).starts_with(kColonWritten);
        name.append(written.substr(0, marker)).push_back(colon ? ':' : kNameMarker);
        written.remove_prefix(marker + kColonWritten.size());
    }
    return name.append(written);
}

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
    std::string body;
    appendAsUtf8(body, text, encoding);
    appendAsExpatReadsIt(document, body);
    document.append("</").append(kSequenceRoot).append(">");
    return document;
}

}  // namespace bwexpat
