#pragma once

#include <cstddef>

namespace bwexpat {

class IXmlParserHandler {
public:
    /// One element begins. `attributes` alternates names and values and ends with a null name.
    virtual void startElement(const char* elementName, const char** attributes) = 0;

protected:
    IXmlParserHandler() = default;
    virtual ~IXmlParserHandler() = default;
};

class XmlParser {
public:
    /// Reports every element in document order, up to the first error. The text may be a bare sequence of
    /// elements without a common root. A document type is an error, so no entity is declared and nothing is
    /// ever loaded from outside. An exception from `handler` ends the parse and reaches the caller, and so
    /// does `std::bad_alloc` where expat itself runs out of memory, once it has reported the elements before.
    static void Parse(const char* text, int length, IXmlParserHandler* handler);

    /// The bytes that the calling thread keeps in a parser for its next text, or 0 if it keeps none.
    static std::size_t KeptBytes();
};

}  // namespace bwexpat
