#include "protocols/MessageText.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace quillmark {
namespace {

std::string base64Section(const std::string& content) { return "<BASE64-DATA>" + content + "</BASE64-DATA>"; }

std::string deflateSection(const std::string& plain) {
    // zlib counts in long, which has 32 bits on Windows.
    const auto length = static_cast<uLong>(plain.size());
    uLongf size = compressBound(length);
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
             length);
    packed.resize(size);
    return "<DEFLATE-DATA>" + packed + "</DEFLATE-DATA>";
}

TEST(MessageText, SectionsAreUnwrappedFromTheOutsideIn) {
    const struct {
        std::string sent;
        std::string text;
        bool isHtml = false;
    } cases[] = {
        {"plain", "plain"},
        {"x<<HTML-DATA><b>hi</b></HTML-DATA>y", "<b>hi</b>", true},
        {"</HTML-DATA><HTML-DATA>open", "</HTML-DATA><HTML-DATA>open"},
        {base64Section(""), ""},
        {base64Section("YW\r Jj\xff") + "dropped", "abc"},
        {base64Section("YWJjZA=="), "abcd"},
        {base64Section("YWJjZGU="), "abcde"},
        {base64Section("Pj4+Pz8/"), ">>>???"},
        {base64Section("YQ==YWJj"), "a"},  // Padding in the middle gives a zero byte, where the text ends.
        {base64Section("PERFRkxBVEUtREFUQT54nLPxCPH10XVxDHG0symw800sSs/MU0"
                       "hOzMmx0S+ws9FHyAIAA3kMOTwvREVGTEFURS1EQVRBPg=="),
         "<p>Margin call</p>", true},
        {deflateSection(std::string(400, 'a')), std::string(400, 'a')},  // Fits at the third attempt.
    };
    for (const auto& c : cases) {
        const auto decoded = decodeMessageText(c.sent);
        ASSERT_TRUE(decoded) << c.sent;
        EXPECT_EQ(decoded->text, c.text) << c.sent;
        EXPECT_EQ(decoded->isHtml, c.isHtml) << c.sent;
    }
}

TEST(MessageText, ADamagedOrExplosiveSectionFails) {
    for (const std::string& sent :
         {base64Section("YWJjZ"), std::string("<DEFLATE-DATA>junk</DEFLATE-DATA>"),
          std::string("<DEFLATE-DATA></DEFLATE-DATA>"), deflateSection(std::string(1000, 'a'))}) {
        EXPECT_FALSE(decodeMessageText(sent)) << sent;
    }
}

}  // namespace
}  // namespace quillmark
