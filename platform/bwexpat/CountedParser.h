#pragma once

#include <expat.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace bwexpat {

/// An expat parser that counts the bytes that it holds, through memory functions of its own. Used by one
/// thread at a time; it may be freed on another.
class CountedParser {
public:
    /// A parser for `encoding`, or for the one that a document declares if that is null; null when memory
    /// runs out.
    static std::unique_ptr<CountedParser> create(const char* encoding);

    CountedParser(const CountedParser&) = delete;
    CountedParser& operator=(const CountedParser&) = delete;
    ~CountedParser();

    /// Starts a document afresh, keeping the buffers. False if expat cannot, while it is parsing.
    bool reset(const char* encoding);

    /// Parses the next part of the document; the handlers that it calls may parse other texts meanwhile.
    XML_Status parse(std::string_view text, bool isFinal);

    /// For the calls that allocate nothing: setting handlers, stopping, reading where and why it stopped.
    XML_Parser get() const { return parser_; }

    /// What expat holds now, the blocks' headers included.
    std::size_t bytes() const { return bytes_; }

private:
    CountedParser() = default;

    std::size_t bytes_ = 0;  // Counted by the memory functions, on the thread that uses the parser.
    XML_Parser parser_ = nullptr;
};

}  // namespace bwexpat
