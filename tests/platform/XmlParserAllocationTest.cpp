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
            const FailingAllocations failing(Failing::New, encoding.size());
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

// Expat keeps room for 16 attributes at first, and grows its array of them for an element with more: here
// that growth is the one allocation of a kilobyte or more that expat would make with realloc. Where expat
// runs out of memory, it stops before the rest of the document, which the caller must not take as whole.
TEST(XmlParser, MemoryThatExpatCannotHaveReachesTheCallerAndFreesTheParser) {
    std::string manyAttributes;
    for (int i = 0; i < 20; ++i) manyAttributes += " a" + std::to_string(i) + "='v'";
    const std::string document = "<r><a/><b/><c" + manyAttributes + "/><d/></r>";
    std::thread([&] {
        Recorder recorder;
        const auto parseFailing = [&] {
            const FailingAllocations failing(Failing::Growth, 1024);
            parse(document, recorder);
        };
        EXPECT_THROW(parseFailing(), std::bad_alloc);
        EXPECT_EQ(recorder.seen, "<r<a<b");
        EXPECT_EQ(XmlParser::KeptBytes(), 0U) << "the parser that failed is kept";

        Recorder next;
        parse(document, next);
        EXPECT_EQ(next.seen, "<r<a<b<c<d") << "the same document with memory to spare";
        EXPECT_GT(XmlParser::KeptBytes(), 0U) << "the parser of the next text";
    }).join();
}

}  // namespace
}  // namespace bwexpat
