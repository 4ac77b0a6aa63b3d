#include "bwexpat/CountedParser.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace bwexpat {
namespace {

// Expat's memory functions are given no pointer of the caller's, so each block begins with a header that
// says its size and whose count it is in: freeing and resizing need nothing else. A new block is counted for
// the parser that the thread is calling into, which a scope names.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t bytes;
    std::size_t* count;
};

thread_local constinit std::size_t* tCount = nullptr;

/// Counts the blocks that expat allocates during a call for one parser. A handler that parses another text
/// opens a scope of its own, after which the caller's count applies again.
class CountingScope {
public:
    explicit CountingScope(std::size_t& count) : outer_(std::exchange(tCount, &count)) {}
    CountingScope(const CountingScope&) = delete;
    CountingScope& operator=(const CountingScope&) = delete;
    ~CountingScope() { tCount = outer_; }

private:
    std::size_t* const outer_;
};

BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void* counted(void* raw, std::size_t bytes, std::size_t* count) {
    if (!raw) return nullptr;
    *count += bytes;
    return new (raw) BlockHeader{bytes, count} + 1;
}

void* allocate(std::size_t size) {
    // Each call that allocates opens a scope. Outside one, expat would see memory run out, rather than a
    // block counted nowhere.
    if (!tCount) return nullptr;
    const std::size_t bytes = sizeof(BlockHeader) + size;
    return counted(std::malloc(bytes), bytes, tCount);
}

void release(void* block) {
    if (!block) return;
    BlockHeader* const header = headerOf(block);
    *header->count -= header->bytes;
    std::free(header);
}

void* resize(void* block, std::size_t size) {
    if (!block) return allocate(size);
    BlockHeader* const header = headerOf(block);
    const BlockHeader old = *header;
    const std::size_t bytes = sizeof(BlockHeader) + size;
    void* const raw = std::realloc(header, bytes);
    if (!raw) return nullptr;  // The old block stays as it was, and counted.
    *old.count -= old.bytes;
    return counted(raw, bytes, old.count);
}

constexpr XML_Memory_Handling_Suite kCountingMemory{&allocate, &resize, &release};

}  // namespace

std::unique_ptr<CountedParser> CountedParser::create(const char* encoding) {
    std::unique_ptr<CountedParser> parser(new CountedParser);
    const CountingScope scope(parser->bytes_);
    parser->parser_ = XML_ParserCreate_MM(encoding, &kCountingMemory, nullptr);
    if (!parser->parser_) return nullptr;
    return parser;
}

CountedParser::~CountedParser() {
    if (parser_) XML_ParserFree(parser_);
}

bool CountedParser::reset(const char* encoding) {
    const CountingScope scope(bytes_);
    return XML_ParserReset(parser_, encoding);
}

XML_Status CountedParser::parse(std::string_view text, bool isFinal) {
    const CountingScope scope(bytes_);
    return XML_Parse(parser_, text.data(), static_cast<int>(text.size()), isFinal);
}

}  // namespace bwexpat
