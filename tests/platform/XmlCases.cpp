// Writes documents that the XML parsers of two platforms are compared on, one folder for each group: those
// that a reader is most likely to get wrong, such as a text cut short anywhere, or names outside ASCII. The
// folder `timed` holds the large ones, which are timed as well. Usage: xml_cases FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The documents of one group, numbered in the order written.
class Group {
public:
    Group(const fs::path& root, const char* name) : folder_(root / name) { fs::create_directories(folder_); }

    void add(std::string_view document) {
        char number[16];
        std::snprintf(number, sizeof number, "%05d", count_++);
        add(document, number);
    }

    void add(std::string_view document, const std::string& name) {
        std::ofstream(folder_ / name, std::ios::binary)
            .write(document.data(), std::streamsize(document.size()));
    }

    /// Each of `fillings` in place of the `@` of each template.
    void fill(std::initializer_list<std::string_view> templates,
              std::initializer_list<std::string_view> fillings) {
        for (const std::string_view text : templates) {
            const auto slot = text.find('@');
            for (const std::string_view filling : fillings) {
                add(std::string(text.substr(0, slot)).append(filling).append(text.substr(slot + 1)));
            }
        }
    }

private:
    fs::path folder_;
    int count_ = 0;
};

std::string utf8(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += char(code);
    } else if (code < 0x800) {
        bytes += {char(0xC0 | code >> 6), char(0x80 | (code & 0x3F))};
    } else if (code < 0x10000) {
        bytes += {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 0x3F)), char(0x80 | (code & 0x3F))};
    } else {
        bytes += {char(0xF0 | code >> 18), char(0x80 | (code >> 12 & 0x3F)), char(0x80 | (code >> 6 & 0x3F)),
                  char(0x80 | (code & 0x3F))};
    }
    return bytes;
}

/// `text` in UTF-16 of the byte order given, after its byte order mark; each of its units is written as it
/// is, so a surrogate need not be one of a pair.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    const auto write = [&](char16_t unit) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    };
    write(u'\uFEFF');
    for (const char16_t unit : text) write(unit);
    return bytes;
}

/// A document cut after each of its bytes: one with every kind of markup, and one whose root is followed by
/// more.
void writeTruncations(Group group) {
    for (const std::string_view whole :
         {R"(<?xml version="1.0" encoding="UTF-8"?><r a="1" b='&amp;&#x41;'><!-- c --><?p i?><![CDATA[ d ]]>)"
          R"(<e f="2"/>t&lt;</r><s/>)",
          "<r><!--x--><![CDATA[y]]><?z w?></r><!--c--><?p?><e/>"}) {
        for (std::size_t length = 0; length <= whole.size(); ++length) group.add(whole.substr(0, length));
    }
}

/// Bytes that are not text, or not UTF-8, or only just are, inside each kind of markup.
void writeBytesInMarkup(Group group) {
    group.fill({"<r><!--@--><z/></r>", "<r><![CDATA[@]]><z/></r>", "<r><?p @?><z/></r>", "<r a='@'/><z/>",
                "<r>@<z/></r>", "<r@/><z/>", "<r/>@<z/>", "<?xml version='1.0'@?><r/><z/>"},
               {std::string_view("\0", 1), "\x01", "\x7F", "\xFF", "\xC0\x80", "\xC3", "\xED\xA0\x80",
                "\xF4\x90\x80\x80", "\xE2\x82\xAC", "\t", "\r\n", "]]>", "--", "?>"});
}

/// A high surrogate that no low one follows, before a character, before the markup that ends its text or
/// before a pair, and a low one alone: inside each kind of text, in UTF-16 of both byte orders.
void writeLoneSurrogates(Group group) {
    for (const bool bigEndian : {false, true}) {
        for (const std::u16string_view text :
             {u"<r>@<z/></r>", u"<r a='@'/>", u"<r><!--@--><z/></r>", u"<r><![CDATA[@]]><z/></r>"}) {
            const auto slot = text.find(u'@');
            for (const std::u16string_view surrogate :
                 {u"\xD800z", u"\xDBFF", u"\xD800\xD800\xDC00", u"\xDC00z"}) {
                group.add(utf16(
                    std::u16string(text.substr(0, slot)).append(surrogate).append(text.substr(slot + 1)),
                    bigEndian));
            }
        }
    }
}

void writeDeclarations(Group group) {
    for (const std::string_view opening : {"<?xml ", "<?xml\t", "<?xml\n", "<?xml\r", "<?xml\r\n", "<?XML ",
                                           "<?Xml ", "<?xml", " <?xml ", "\xEF\xBB\xBF<?xml "}) {
        for (const std::string_view version : {R"(version="1.0")", "version='1.1'", R"(version="1.2")",
                                               R"(version="2.0")", R"(version="1.0')", "version=1.0", ""}) {
            for (const std::string_view rest :
                 {"?>", R"( encoding="UTF-8"?>)", R"( encoding="ISO-8859-1"?>)", " encoding='US-ASCII'?>",
                  R"( encoding="utf-16"?>)", R"( encoding="windows-1252"?>)", R"( standalone="yes"?>)",
                  R"( standalone="maybe"?>)", " encoding=\"UTF-8\" standalone='no' ?>", " ?>", "\t?>", ">"}) {
                group.add(std::string(opening).append(version).append(rest).append("<r a='\xC3\xA9'/><z/>"));
            }
        }
    }
}

void writeInstructions(Group group) {
    for (const std::string_view place : {"@<r/><z/>", "<r>@<z/></r>", "<r/>@<z/>", "<r/><z/>@"}) {
        for (const std::string_view target :
             {"p", "a:b", ":p", "Xml", "xML", "xml", "xml-stylesheet", "p1", "1p", "p.q", "\xC3\xA9", ""}) {
            for (const std::string_view rest :
                 {"?>", " ?>", " x?>", "x?>", "\tx?>", "\nx?>", " x ?>", "?", " x"}) {
                const auto slot = place.find('@');
                group.add(std::string(place.substr(0, slot))
                              .append("<?")
                              .append(target)
                              .append(rest)
                              .append(place.substr(slot + 1)));
            }
        }
    }
}

void writeBetweenRoots(Group group) {
    group.fill({"<r/>@<e/><z/>", "<?xml version='1.0' encoding='ISO-8859-1'?><r/>@<e a='\xE9'/><z/>"},
               {" ",
                "x",
                "x ",
                " x",
                "&amp;",
                "&#65;",
                "&undeclared;",
                "<!--c-->",
                "<?p?>",
                "<![CDATA[c]]>",
                "</r>",
                "</e>",
                "<!DOCTYPE d>",
                "]]>",
                "\r\n",
                "\t",
                "<?xml version='1.0'?>",
                "<",
                ">",
                "&",
                "x<e2/>y",
                "<e3>x</e3>"});
}

// Characters at the edges of the classes that a name may begin with, or hold, and some outside them.
constexpr char32_t kNameCharacters[] = {
    0x3A,   0x5F,   0x2D,   0x2E,   0x30,   0xAA,   0xB5,   0xB7,   0xBA,   0xC0,    0xD7,    0xF7,
    0xFF,   0x100,  0x2FF,  0x300,  0x36F,  0x370,  0x37E,  0x37F,  0x2000, 0x200C,  0x203F,  0x2070,
    0x20AC, 0x2C00, 0x3001, 0xD7FF, 0xE000, 0xF900, 0xFDCF, 0xFDF0, 0xFFFD, 0x10000, 0x1F600, 0xEFFFF};

/// Each character first in a name and later in one, of an element and of an attribute, in UTF-8.
void writeNamesInUtf8(Group group) {
    for (const char32_t code : kNameCharacters) {
        const std::string c = utf8(code);
        for (const std::string& fragment :
             {"<" + c + "a/>", "<a" + c + "/>", "<e " + c + "a='1'/>", "<e a" + c + "='1'/>"}) {
            group.add("<d>" + fragment + "<z/></d>");
        }
    }
}

/// Every character above ASCII, in the same places, in Latin-1.
void writeNamesInLatin1(Group group) {
    for (int code = 0x80; code <= 0xFF; ++code) {
        const std::string c(1, char(code));
        for (const std::string& fragment :
             {"<" + c + "a/>", "<a" + c + "/>", "<e " + c + "a='1'/>", "<e a" + c + "='1'/>"}) {
            group.add("<?xml version='1.0' encoding='ISO-8859-1'?><d>" + fragment + "<z/></d>");
        }
    }
}

void writeReferences(Group group) {
    for (const std::string_view reference :
         {"&#x1F600;", "&#x10000;", "&#x10FFFF;", "&#x110000;", "&#xFFFF;", "&#xFFFE;", "&#xD800;",
          "&#65536;", "&#1114111;", "&#x9;", "&#10;"}) {
        for (const std::string_view head : {"", "<?xml version='1.0' encoding='UTF-8'?>"}) {
            group.add(
                std::string(head).append("<d v='").append(reference).append("'>").append(reference).append(
                    "<z/></d>"));
        }
    }
}

/// `count` elements whose values hold a character beyond the basic plane, in a document of ASCII alone.
std::string manyReferences(int count) {
    std::string document = "<d>";
    for (int i = 0; i < count; ++i) document += "<e i='" + std::to_string(i) + "' v='a&#x1F600;b'/>";
    return document + "<z/></d>";
}

/// An element whose attribute names are `names`.
std::string elementWith(const std::vector<std::string>& names) {
    std::string document = "<d><e";
    for (const std::string& name : names) document += " " + name + "='1'";
    return document + "/><z/></d>";
}

/// `count` distinct names, like one another. Expat's tables of names take a salt of their own, so no document
/// can aim at one of their buckets; many names alike in all but their last letters are the nearest.
std::vector<std::string> attributeNames(std::size_t count) {
    std::vector<std::string> names;
    std::string name = "n00000000";
    for (unsigned long long number = 0; names.size() < count; ++number) {
        // Eight base-32 digits, in letters and digits that a name may hold.
        for (std::size_t digit = 0; digit < 8; ++digit) {
            name[8 - digit] = "abcdefghijklmnopqrstuvwxyz012345"[number >> (5 * digit) & 31];
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xml_cases FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    fs::remove_all(root);
    writeTruncations({root, "truncations"});
    writeBytesInMarkup({root, "bytes-in-markup"});
    writeLoneSurrogates({root, "lone-surrogates"});
    writeDeclarations({root, "declarations"});
    writeInstructions({root, "instructions"});
    writeBetweenRoots({root, "between-roots"});
    writeNamesInUtf8({root, "names-in-utf-8"});
    writeNamesInLatin1({root, "names-in-latin-1"});
    writeReferences({root, "references"});

    constexpr std::size_t kAttributes = 20'000;
    Group timed(root, "timed");
    timed.add(manyReferences(20'000), "references");
    timed.add(elementWith(attributeNames(kAttributes)), "distinct-names");
    return 0;
}
