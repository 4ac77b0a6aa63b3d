// Prints the elements that the XML parser reports for each file named, or each file of a folder named, one
// line each, so that the parsers of two platforms can be compared file by file.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bwexpat/XmlParser.h"

namespace {

namespace fs = std::filesystem;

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

/// The files that `argument` names: itself, or those of the folder, in the order of their names.
std::vector<fs::path> filesOf(const fs::path& argument) {
    if (!fs::is_directory(argument)) return {argument};
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(argument)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& path : filesOf(argv[i])) {
            std::ifstream file(path, std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "cannot read %s\n", path.generic_string().c_str());
                return 1;
            }
            const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            // The same path on both platforms, which join a folder's files with separators of their own.
            std::printf("== %s\n", path.generic_string().c_str());
            Printer printer;
            bwexpat::XmlParser::Parse(text.c_str(), static_cast<int>(text.size()), &printer);
        }
    }
    return 0;
}
