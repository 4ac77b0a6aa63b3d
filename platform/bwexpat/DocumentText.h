#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bwexpat {

/// The name of the root that holds a bare sequence of elements. It is never reported.
inline constexpr std::string_view kSequenceRoot = "sequence";

/// `text` as one UTF-8 document for a reader that takes nothing else: its elements become the children of a
/// root of our own, behind the XML declaration if there is one. The encodings read are those of expat on
/// Linux (UTF-8, US-ASCII and ISO-8859-1). The text ends where expat would stop and the platform's reader
/// would not, such as before a byte that is not in its encoding or a reference to an entity that nothing
/// declares. Nothing for an encoding that expat does not know.
std::optional<std::string> asOneDocument(std::string_view text);

/// A name of the document that `asOneDocument` made, as `text` wrote it. Expat reads a name whole, while the
/// platform's reader looks a prefix up among the namespaces in scope, at a cost that grows with their number,
/// and refuses a name that begins with a colon. So the document's names hold no colon: each is written as a
/// marker and one byte, and so is the marker itself.
std::string nameAsRead(std::string_view written);

}  // namespace bwexpat
