// Reads XML from a folder that holds a planted xmllite.dll, which must not stand in for the system's.

#include <cstdlib>
#include <string_view>

#include "bwexpat/XmlParser.h"

int main() {
    struct Counter : bwexpat::IXmlParserHandler {
        void startElement(const char* /*name*/, const char** /*attributes*/) override { ++elements; }
        int elements = 0;
    } counter;
    constexpr std::string_view kXml = "<a/><b/>";
    bwexpat::XmlParser::Parse(kXml.data(), static_cast<int>(kXml.size()), &counter);
    return counter.elements == 2 ? EXIT_SUCCESS : EXIT_FAILURE;
}
