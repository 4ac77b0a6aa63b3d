/*
 * Runs short texts through `XmlParser::Parse` with handlers that write what they are told into a
 * string, then compares that string with the one expected. Malformed markup ends a parse without
 * an exception, so the string holds the elements reported up to that point, while an exception
 * thrown by a handler comes out of the call. A thread may keep its parser between calls, so what
 * was parsed earlier on a thread matters, and `KeptBytes` tells afterwards whether a parser was
 * kept.
 */
#include "bwexpat/XmlParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "XmlShapes.h"

namespace bwexpat {
namespace {

// Flattens a parse into one string: `<` and the name for an element, then its attribute names and
// values, each after a space. End tags leave no trace, so nested and sibling elements look alike:
// `<b><c/></b>` gives `<b<c`.
std::string elementsOf(const std::string& xml) {
    struct Recorder : IXmlParserHandler {
        void startElement(const char* name, const char** attributes) override {
            seen.append("<").append(name);
            // Names and values alternate in one array that a null pointer ends, so a single loop
            // writes both.
            for (; *attributes; ++attributes) seen.append(" ").append(*attributes);
        }
        std::string seen;
    } recorder;
    XmlParser::Parse(xml.c_str(), static_cast<int>(xml.size()), &recorder);
    return recorder.seen;
}

// A faulty tag is not reported, not even in part, but the elements before it are: `<a/><b x=><c/>`
// gives `<a`, and a repeated attribute in the first tag gives an empty string.
TEST(XmlParser, ReportsElementsInOrderUpToTheFirstError) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<a y="1" x="&lt;"><b/></a>)", "<a y 1 x <<b"},
        {"<a/>\n<b><c/></b> <d/>", "<a<b<c<d"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a/><b x='\xE9'/>", "<a<b x \xC3\xA9"},
        {"<a/><b x=><c/>", "<a"},
        {"no markup", ""},
        {"<a/><b/>text<c/>", "<a<b<c"},
        {"<a/>text<b/>", "<a"},
        {"<![CDATA[x]]><a/>", ""},
        {"<a/></sequence><b/>", "<a"},
        {"<a x='1' x='2'/><b/>", ""},
        {"<a/><1b/><c/>", "<a"},
        {"<a x='1'y='2'/><b/>", ""},
        {"<a x='>' y='&#x1F600;'/>", "<a x > y \xF0\x9F\x98\x80"},
        {"<a>&undeclared;<b/></a>", "<a"},
        {"<a><!-- & --><![CDATA[&]]>&amp;&#x41;<b/>&#0;<c/></a>", "<a<b"},
        {"<a/><b>\x01</b><c/>", "<a<b"},
        {"<a x='\xC0\x80'/>", ""},
        {"<?xml version='1.0' encoding='windows-1252'?><a/>", ""},
        {R"(<Prop name="a&#0000000065;" value="1"/>)", "<Prop name aA value 1"},
        {"<a x='&#x000000000000041;&#x00001F600;'>&#00000000000000000066;<b/></a>",
         "<a x A\xF0\x9F\x98\x80<b"},
        {"<a/><b x='&#x0000110000;'/>", "<a"},
        {"<a/><b x='&#4294967361;'/>", "<a"},
        {"<p:a xmlns:p='u' p:x='1' _:_='3'/><q:b/><:c/>", "<p:a xmlns:p u p:x 1 _:_ 3<q:b<:c"},
        {"<a><!-- x --><!----><b/><!-- y -- z --><c/></a>", "<a<b"},
    };
    for (const auto& [xml, expected] : cases) EXPECT_EQ(elementsOf(xml), expected) << xml;
}

TEST(XmlParser, AnExceptionFromTheHandlerReachesTheCallerAndEndsTheParse) {
    struct Thrower : IXmlParserHandler {
        void startElement(const char* name, const char** /*attributes*/) override {
            seen += name;
            // The names are one letter long, so this throws at the second element, and `c` must
            // never be reported.
            if (seen.size() == 2) throw std::runtime_error("handler");
        }
        std::string seen;
    } thrower;
    const std::string xml = "<a/><b/><c/>";
    EXPECT_THROW(XmlParser::Parse(xml.c_str(), static_cast<int>(xml.size()), &thrower), std::runtime_error);
    EXPECT_EQ(thrower.seen, "ab");
    EXPECT_EQ(XmlParser::KeptBytes(), 0U) << "the parser that failed is kept";
}

// A thread reads each text with the parser that read its last, which must start afresh each time.
TEST(XmlParser, ReadsEachTextAfreshWhateverTheThreadReadBefore) {
    const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><a x='\xE9'/><b/>";
    const std::string utf8 = "<a x='\xC3\xA9'/><b/>";
    EXPECT_EQ(elementsOf(latin1), "<a x \xC3\xA9<b");
    // Were Latin-1 still in force, the bytes C3 A9 would be read as two characters and come out as
    // four bytes.
    EXPECT_EQ(elementsOf(utf8), "<a x \xC3\xA9<b") << "after a text in Latin-1";
    EXPECT_EQ(elementsOf("<!DOCTYPE a><a/>"), "");
    EXPECT_EQ(elementsOf(utf8), "<a x \xC3\xA9<b") << "after a document type";
    EXPECT_EQ(elementsOf("<a x='1' x='2'/>"), "");
    EXPECT_EQ(elementsOf(utf8), "<a x \xC3\xA9<b") << "after an error";

    struct Nested : IXmlParserHandler {
        void startElement(const char* name, const char** /*attributes*/) override {
            seen.append("<").append(name);
            // Only the first element starts the inner parse; by the second, `seen` has grown past
            // `<a`.
            if (seen != "<a") return;
            const std::string inner = elementsOf("<?xml version='1.0' encoding='ISO-8859-1'?><n x='\xE9'/>");
            seen.append("(").append(inner).append(")");
        }
        std::string seen;
    } nested;
    XmlParser::Parse(utf8.c_str(), static_cast<int>(utf8.size()), &nested);
    EXPECT_EQ(nested.seen, "<a(<n x \xC3\xA9)<b") << "a text read while another is";
    EXPECT_EQ(elementsOf(utf8), "<a x \xC3\xA9<b") << "after a text read inside another";
}

// Expat keeps each of its buffers at its largest through a reset, so a thread that kept every parser would
// hold the most that each buffer ever took, whatever the documents' sizes.
TEST(XmlParser, AThreadKeepsItsParserOnlyWhileItHoldsWhatAnUpdateNeeds) {
    const std::string update = shapeNamed("elements").build(1024);
    const std::pair<const char*, std::size_t> large[] = {
        {"long text", 900'000}, {"long value", 900'000}, {"long name", 900'000}, {"attributes", 64 * 1024}};
    // A new thread has no parser kept from other tests. A failed ASSERT returns from the lambda
    // alone, so the thread is still joined.
    std::thread([&] {
        ASSERT_TRUE(readsToTheEnd(update));
        const std::size_t updateBytes = XmlParser::KeptBytes();
        EXPECT_GT(updateBytes, 0U) << "after an update";
        for (const auto& [shape, bytes] : large) {
            ASSERT_TRUE(readsToTheEnd(shapeNamed(shape).build(bytes))) << shape;
            EXPECT_EQ(XmlParser::KeptBytes(), 0U) << "after a " << shape;
            ASSERT_TRUE(readsToTheEnd(update));
            // Equality, not just a value above zero, shows that none of the large document's
            // buffers came back with the update.
            EXPECT_EQ(XmlParser::KeptBytes(), updateBytes) << "an update after a " << shape;
        }
    }).join();
}

TEST(XmlParser, ADocumentTypeEndsTheParseAndNothingIsLoaded) {
    const std::string file = std::filesystem::absolute("external-entity.xml").string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // parse. Had the entity been loaded, `<secret` would appear in the result.
    std::ofstream(file) << "<secret/>";
    EXPECT_EQ(elementsOf("<!DOCTYPE a [<!ENTITY e SYSTEM '" + file + "'>]><a>&e;<b/></a>"), "");
    EXPECT_EQ(elementsOf("<?xml version='1.0'?><!DOCTYPE a [<!ENTITY e 'x'>]><a y='&e;'/>"), "");
    EXPECT_EQ(elementsOf("<a/><!DOCTYPE b><b/>"), "<a");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace bwexpat
