#pragma once

// The documents that the XML timing programs read: shapes of markup, each repeated to a given size.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bwexpat/XmlParser.h"

namespace bwexpat {

/// A document of one or two runs of units. Each ends with the element `z`, which shows that it was read to
/// the end.
struct Shape {
    const char* name;
    std::string_view head, unit, middle;
    // Comes once for each unit, after the middle: the end tags of nested elements, say.
    std::string_view after = {}, tail = {};

    /// The document, of about `bytes` bytes. A `%` in the unit is its number, so that names differ.
    std::string build(std::size_t bytes) const {
        std::string units, afters;
        for (std::size_t i = 0; units.size() + afters.size() < bytes; ++i) {
            const auto number = unit.find('%');
            if (number == std::string_view::npos) {
                units.append(unit);
            } else {
                units.append(unit.substr(0, number))
                    .append(std::to_string(i))
                    .append(unit.substr(number + 1));
            }
            afters.append(after);
        }
        return std::string(head).append(units).append(middle).append(afters).append(tail);
    }
};

// The first is the plain shape that the others are measured against.
inline const Shape kShapes[] = {
    {"elements", "<r>", "<e a='1'/>", "<z/></r>"},
    {"attributes", "<r><e", " a%='1'", "/><z/></r>"},
    {"attributes, then elements", "<r", " a%='1'", ">", "<e/>", "<z/></r>"},
    {"roots", "", "<e a='1'/>", "<z/>"},
    {"depth", "", "<e>", "<z/>", "</e>"},
    {"long name", "<r><e", "e", "/><z/></r>"},
    {"colons in a name", "<r><e", ":", "/><z/></r>"},
    {"blanks in a tag", "<r><e", " ", "a='1'/><z/></r>"},
    {"long attribute name", "<r><e a", "a", "='1'/><z/></r>"},
    {"long value", "<r><e a='", "v", "'/><z/></r>"},
    {"entities in a value", "<r><e a='", "&amp;", "'/><z/></r>"},
    {"characters in a value", "<r><e a='", "&#65;&#x42;", "'/><z/></r>"},
    {"leading zeros", "<r><e a='&#", "0", "65;'/><z/></r>"},
    {"long text", "<r>", "t", "<z/></r>"},
    {"references in text", "<r>", "&lt;&#65;&#x1F600;", "<z/></r>"},
    {"comments", "<r>", "<!--c-->", "<z/></r>"},
    {"long comment", "<r><!--", "c", "--><z/></r>"},
    {"character data", "<r>", "<![CDATA[c]]>", "<z/></r>"},
    {"long character data", "<r><![CDATA[", "c", "]]><z/></r>"},
    {"instructions", "<r>", "<?p i?>", "<z/></r>"},
    {"long instruction", "<r><?p ", "i", "?><z/></r>"},
    {"blanks", "<r>", " ", "<z/></r>"},
    {"namespaces", "<r", " xmlns:p%='u'", "/><z/>"},
    {"prefixed attributes", "<r xmlns:p='u'", " p:a%='1'", "/><z/>"},
    {"prefixes in scope", "<r xmlns:p='u'", " xmlns:q%='u'", ">", "<p:e p:a='1'/>", "<z/></r>"},
    {"nested default namespaces", "", "<e xmlns='u'>", "<z/>", "</e>"},
    {"nested namespaces", "", "<p:e xmlns:p='u'>", "<z/>", "</p:e>"},
};

/// The shape of that name, which must be one of `kShapes`.
inline const Shape& shapeNamed(std::string_view name) {
    for (const Shape& shape : kShapes) {
        if (shape.name == name) return shape;
    }
    throw std::invalid_argument(std::string("no shape ").append(name));
}

/// Whether the parser reads `document` to its end, which each of these documents marks with the element `z`.
inline bool readsToTheEnd(const std::string& document) {
    struct LastElement : IXmlParserHandler {
        void startElement(const char* name, const char** /*attributes*/) override { last = name; }
        std::string last;
    } handler;
    XmlParser::Parse(document.data(), static_cast<int>(document.size()), &handler);
    return handler.last == "z";
}

}  // namespace bwexpat
