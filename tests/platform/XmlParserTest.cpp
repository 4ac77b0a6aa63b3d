#include "bwexpat/XmlParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bwexpat {
namespace {

std::string elementsOf(const std::string& xml) {
    struct Recorder : IXmlParserHandler {
        void startElement(const char* name, const char** attributes) override {
            seen.append("<").append(name);
            for (; *attributes; ++attributes) seen.append(" ").append(*attributes);
        }
        std::string seen;
    } recorder;
    XmlParser::Parse(xml.c_str(), static_cast<int>(xml.size()), &recorder);
    return recorder.seen;
}

TEST(XmlParser, ReportsElementsInOrderUpToTheFirstError) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a y="1" x="&lt;"><b/></a>)", "<a y 1 x <<b"},
        {"<a/>\n<b><c/></b> <d/>", "<a<b<c<d"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a/><b x='\xE9'/>", "<a<b x \xC3\xA9"},
        {"<a/><b x=><c/>", "<a"},
        {"no markup", ""},
    };
    for (const auto& [xml, expected] : cases) EXPECT_EQ(elementsOf(xml), expected) << xml;
}

TEST(XmlParser, LoadsNoExternalEntity) {
    const std::string file = std::filesystem::absolute("external-entity.xml");
    std::ofstream(file) << "<secret/>";
    EXPECT_EQ(elementsOf("<!DOCTYPE a [<!ENTITY e SYSTEM '" + file + "'>]><a>&e;<b/></a>"), "<a<b");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace bwexpat
