#include <gtest/gtest.h>

#include <new>
#include <string>
#include <thread>

#include "FailingAllocations.h"
#include "bwexpat/XmlParser.h"

namespace bwexpat {
namespace {

struct Recorder : IXmlParserHandler {
    void startElement(const char* name, const char** /*attributes*/) override {
        seen.append("<").append(name);
    }
    std::string seen;
};

void parse(const std::string& xml, IXmlParserHandler& handler) {
    XmlParser::Parse(xml.c_str(), static_cast<int>(xml.size()), &handler);
}

// The name of a declared encoding is copied inside expat's handler of the declaration, and a name this long
// makes that the one allocation that fails. Had the failure passed through expat, expat would count the
// parser as inside a handler from then on, and refuse to reset it or free it.
TEST(XmlParser, AnAllocationThatFailsInsideAHandlerReachesTheCallerAndFreesTheParser) {
    const std::string encoding(4096, 'e');
    const std::string declared = "<?xml version='1.0' encoding='" + encoding + "'?><a/>";
    std::thread([&] {
        Recorder recorder;
        const auto parseFailing = [&] {
            const FailingAllocations failing(encoding.size());
            parse(declared, recorder);
        };
        EXPECT_THROW(parseFailing(), std::bad_alloc);
        EXPECT_EQ(recorder.seen, "");
        EXPECT_EQ(XmlParser::KeptBytes(), 0U) << "the parser that failed is kept";

        Recorder next;
        parse("<a/><b/>", next);
        EXPECT_EQ(next.seen, "<a<b") << "the next text on the thread";
        EXPECT_GT(XmlParser::KeptBytes(), 0U) << "the parser of the next text";
    }).join();
}

}  // namespace
}  // namespace bwexpat
