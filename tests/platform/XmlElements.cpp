// Prints the elements that the XML parser reports for each file named, one line each, so that the parsers
// of two platforms can be compared file by file.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "bwexpat/XmlParser.h"

namespace {

class Printer : public bwexpat::IXmlParserHandler {
public:
    void startElement(const char* name, const char** attributes) override {
        print(name);
        for (; *attributes; ++attributes) {
            std::fputc(' ', stdout);
            print(*attributes);
        }
        std::fputc('\n', stdout);
    }

private:
    // Bytes outside printable ASCII are written as escapes, so that a line is one element.
    static void print(const char* text) {
        for (; *text; ++text) {
            const auto byte = static_cast<unsigned char>(*text);
            if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
                std::fputc(byte, stdout);
            } else {
                std::printf("\\x%02X", byte);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::printf("== %s\n", argv[i]);
        Printer printer;
        bwexpat::XmlParser::Parse(text.c_str(), static_cast<int>(text.size()), &printer);
    }
    return 0;
}
