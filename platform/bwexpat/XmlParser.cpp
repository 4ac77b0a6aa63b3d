#include "bwexpat/XmlParser.h"

#include <expat.h>

#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "bwtool/ThreadSlot.h"

namespace bwexpat {
namespace {

void freeParser(XML_ParserStruct* parser) { XML_ParserFree(parser); }

struct ParserFree {
    void operator()(XML_ParserStruct* parser) const { freeParser(parser); }
};
using OwnedParser = std::unique_ptr<XML_ParserStruct, ParserFree>;

// Each thread keeps the parser that it used last, and resets it for the next document. Expat keeps its
// buffers through a reset; a new parser would allocate them again, which on Windows maps fresh pages for each
// large one.
using KeptParser = bwtool::ThreadSlot<XML_ParserStruct, &freeParser>;

// A parser that read a larger document, or one of more names, is freed instead: what it keeps grows with the
// one, and the time that its reset takes with the other, and both should stay what an ordinary update needs.
constexpr std::size_t kLargestKeptDocument = std::size_t{1} << 20;
constexpr std::size_t kMostKeptNames = 1024;

/// The runs of expat over one text, on the thread's kept parser. It stops at a document type, so it expands
/// no entity and loads nothing from outside.
class Reader {
public:
    explicit Reader(std::size_t textBytes)
        : parser_(KeptParser::get()), small_(textBytes <= kLargestKeptDocument) {
        // Taken from the slot while in use, in case a handler parses another text on the same thread.
        KeptParser::set(nullptr);
    }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader() {
        if (small_ && names_ <= kMostKeptNames && !KeptParser::get()) KeptParser::set(parser_.release());
    }

    /// Starts a document in `encoding`, or in the one that it declares if that is empty.
    void begin(const std::string& encoding) {
        const char* const name = encoding.empty() ? nullptr : encoding.c_str();
        if (!parser_ || !XML_ParserReset(parser_.get(), name)) parser_.reset(XML_ParserCreate(name));
        if (!parser_) throw std::bad_alloc();
        declaredEncoding_.clear();
        // A reset clears the handlers too.
        XML_SetUserData(parser_.get(), this);
        XML_SetXmlDeclHandler(parser_.get(), &onDeclaration);
        XML_SetStartElementHandler(parser_.get(), &onStartElement);
        XML_SetStartDoctypeDeclHandler(parser_.get(), &onDocumentType);
    }

    /// Reports the elements of `text` to `handler`, if there is one.
    void feed(std::string_view text, IXmlParserHandler* handler) {
        handler_ = handler;
        XML_Parse(parser_.get(), text.data(), static_cast<int>(text.size()), handler != nullptr);
        if (failure_) std::rethrow_exception(failure_);
    }

    /// What follows the root element of `text`, if that is what stopped the document.
    std::string_view textAfterRoot(std::string_view text) const {
        if (XML_GetErrorCode(parser_.get()) != XML_ERROR_JUNK_AFTER_DOC_ELEMENT) return {};
        return text.substr(static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_.get())));
    }

    const std::string& declaredEncoding() const { return declaredEncoding_; }

private:
    static void onDeclaration(void* self, const char* /*version*/, const char* encoding, int /*standalone*/) {
        if (encoding) static_cast<Reader*>(self)->declaredEncoding_ = encoding;
    }

    // A server has no use for one, and stopping there leaves no entity to expand or load.
    static void onDocumentType(void* self, const char* /*name*/, const char* /*system*/,
                               const char* /*public*/, int /*hasInternalSubset*/) {
        XML_StopParser(static_cast<Reader*>(self)->parser_.get(), XML_FALSE);
    }

    static void onStartElement(void* self, const char* name, const char** attributes) {
        auto& reader = *static_cast<Reader*>(self);
        for (const char** attribute = attributes; *attribute; attribute += 2) ++reader.names_;
        ++reader.names_;
        try {
            if (reader.handler_) reader.handler_->startElement(name, attributes);
        } catch (...) {
            // An exception must not pass through expat's C frames.
            reader.failure_ = std::current_exception();
            XML_StopParser(reader.parser_.get(), XML_FALSE);
        }
    }

    OwnedParser parser_;
    const bool small_;
    std::size_t names_ = 0;  // Of elements and attributes, each of which can add a name to expat's tables.
    IXmlParserHandler* handler_ = nullptr;
    std::string declaredEncoding_;
    std::exception_ptr failure_;
};

}  // namespace

void XmlParser::Parse(const char* text, int length, IXmlParserHandler* handler) {
    if (!text || length <= 0 || !handler) return;
    const std::string_view whole(text, static_cast<std::size_t>(length));
    Reader reader(whole.size());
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
