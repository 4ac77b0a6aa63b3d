#include "bwexpat/XmlParser.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "bwexpat/CountedParser.h"
#include "bwtool/ThreadSlot.h"

namespace bwexpat {
namespace {

void freeParser(CountedParser* parser) { delete parser; }

// Each thread keeps the parser that it used last, and resets it for the next document. Expat keeps its
// buffers through a reset; a new parser would allocate them again, which on Windows maps fresh pages for each
// large one.
using KeptParser = bwtool::ThreadSlot<CountedParser, &freeParser>;

// A parser is kept only while it holds less than this. Expat keeps each of its buffers at its largest through
// a reset, so what a thread keeps is bounded by this rather than by the largest document, or the most names,
// that it ever read. An update of 1 KB leaves 8.5 KB, and one of 4 KB of attributes 57 KB; the time of a
// reset goes over what the parser holds, so it is bounded as well.
constexpr std::size_t kMostKeptBytes = std::size_t{64} * 1024;

/// The runs of expat over one text, on the thread's kept parser. It stops at a document type, so it expands
/// no entity and loads nothing from outside.
class Reader {
public:
    Reader() : parser_(takeKept()) {}

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Ends with the parser kept or freed; nothing here throws. A parser that a failed handler stopped, or
    // that ran out of memory, is freed: the next text then depends on nothing that the failure left behind,
    // and failures are rare enough that a new parser costs nothing that matters.
    ~Reader() {
        if (!parser_ || failure_ || parser_->bytes() >= kMostKeptBytes) return;
        try {
            if (KeptParser::get()) return;
            KeptParser::set(parser_.get());
            static_cast<void>(parser_.release());
        } catch (const std::exception&) {
            // The slot could not take it, and holds what it held before: the parser is freed.
        }
    }

    /// Starts a document in `encoding`, or in the one that it declares if that is empty.
    void begin(const std::string& encoding) {
        const char* const name = encoding.empty() ? nullptr : encoding.c_str();
        if (!parser_ || !parser_->reset(name)) parser_ = CountedParser::create(name);
        if (!parser_) throw std::bad_alloc();
        declaredEncoding_.clear();
        // A reset clears the handlers too.
        XML_SetUserData(parser_->get(), this);
        XML_SetXmlDeclHandler(parser_->get(), &handle<&Reader::onDeclaration>);
        XML_SetStartElementHandler(parser_->get(), &handle<&Reader::onStartElement>);
        XML_SetStartDoctypeDeclHandler(parser_->get(), &handle<&Reader::onDocumentType>);
    }

    /// Reports the elements of `text` to `handler`, if there is one, and raises what a handler raised, or
    /// `std::bad_alloc` where expat ran out of memory: the elements reported so far are then not the whole
    /// text.
    void feed(std::string_view text, IXmlParserHandler* handler) {
        handler_ = handler;
        const bool parsed = parser_->parse(text, handler != nullptr) == XML_STATUS_OK;
        if (!parsed && !failure_ && XML_GetErrorCode(parser_->get()) == XML_ERROR_NO_MEMORY)
            failure_ = std::make_exception_ptr(std::bad_alloc());
        if (failure_) std::rethrow_exception(failure_);
    }

    /// What follows the root element of `text`, if that is what stopped the document.
    std::string_view textAfterRoot(std::string_view text) const {
        if (XML_GetErrorCode(parser_->get()) != XML_ERROR_JUNK_AFTER_DOC_ELEMENT) return {};
        return text.substr(static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_->get())));
    }

    const std::string& declaredEncoding() const { return declaredEncoding_; }

private:
    // Taken from the slot while in use, in case a handler parses another text on the same thread. Taken only
    // once the slot is empty, so that the two never both own it.
    static std::unique_ptr<CountedParser> takeKept() {
        CountedParser* const kept = KeptParser::get();
        if (kept) KeptParser::set(nullptr);
        return std::unique_ptr<CountedParser>(kept);
    }

    // Every handler that expat calls goes through here. No exception may pass through expat's C frames: expat
    // would still count the parser as inside a handler, and refuse to reset it or free it. A handler that
    // fails stops the parse instead, and feed() raises its exception once expat has returned.
    template <auto onEvent, class... Arguments>
    static void handle(void* self, Arguments... arguments) noexcept {
        auto& reader = *static_cast<Reader*>(self);
        try {
            (reader.*onEvent)(arguments...);
        } catch (...) {
            reader.failure_ = std::current_exception();
            XML_StopParser(reader.parser_->get(), XML_FALSE);
        }
    }

    void onDeclaration(const char* /*version*/, const char* encoding, int /*standalone*/) {
        if (encoding) declaredEncoding_ = encoding;
    }

    // A server has no use for one, and stopping there leaves no entity to expand or load.
    void onDocumentType(const char* /*name*/, const char* /*system*/, const char* /*public*/,
                        int /*hasInternalSubset*/) {
        XML_StopParser(parser_->get(), XML_FALSE);
    }

    void onStartElement(const char* name, const char** attributes) {
        if (handler_) handler_->startElement(name, attributes);
    }

    std::unique_ptr<CountedParser> parser_;
    IXmlParserHandler* handler_ = nullptr;
    std::string declaredEncoding_;
    std::exception_ptr failure_;
};

}  // namespace

std::size_t XmlParser::KeptBytes() {
    const CountedParser* const kept = KeptParser::get();
    return kept ? kept->bytes() : 0;
}

void XmlParser::Parse(const char* text, int length, IXmlParserHandler* handler) {
    if (!text || length <= 0 || !handler) return;
    const std::string_view whole(text, static_cast<std::size_t>(length));
    Reader reader;
    reader.begin("");
    reader.feed(whole, handler);

    // Expat stops after the first root, so its siblings are read as the children of a root of our own.
    const std::string_view siblings = reader.textAfterRoot(whole);
    if (siblings.empty()) return;
    reader.begin(std::string(reader.declaredEncoding()));
    reader.feed("<sequence>", nullptr);
    reader.feed(siblings, handler);
}

}  // namespace bwexpat
