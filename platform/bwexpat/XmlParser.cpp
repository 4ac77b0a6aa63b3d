#include "bwexpat/XmlParser.h"

#include <expat.h>

#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace bwexpat {
namespace {

/// One run of expat. It stops at a document type, so it expands no entity and loads nothing from outside.
class Pass {
public:
    explicit Pass(const std::string& encoding)
        : parser_(XML_ParserCreate(encoding.empty() ? nullptr : encoding.c_str()), &XML_ParserFree) {
        if (!parser_) throw std::bad_alloc();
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

    /// What follows the root element of `text`, if that is what stopped the parse.
    std::string_view textAfterRoot(std::string_view text) const {
        if (XML_GetErrorCode(parser_.get()) != XML_ERROR_JUNK_AFTER_DOC_ELEMENT) return {};
        return text.substr(static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_.get())));
    }

    const std::string& declaredEncoding() const { return declaredEncoding_; }

private:
    static void onDeclaration(void* self, const char* /*version*/, const char* encoding, int /*standalone*/) {
        if (encoding) static_cast<Pass*>(self)->declaredEncoding_ = encoding;
    }

    // A server has no use for one, and stopping there leaves no entity to expand or load.
    static void onDocumentType(void* self, const char* /*name*/, const char* /*system*/,
                               const char* /*public*/, int /*hasInternalSubset*/) {
        XML_StopParser(static_cast<Pass*>(self)->parser_.get(), XML_FALSE);
    }

    static void onStartElement(void* self, const char* name, const char** attributes) {
        auto& pass = *static_cast<Pass*>(self);
        try {
            if (pass.handler_) pass.handler_->startElement(name, attributes);
        } catch (...) {
            // An exception must not pass through expat's C frames.
            pass.failure_ = std::current_exception();
            XML_StopParser(pass.parser_.get(), XML_FALSE);
        }
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    IXmlParserHandler* handler_ = nullptr;
    std::string declaredEncoding_;
    std::exception_ptr failure_;
};

}  // namespace

void XmlParser::Parse(const char* text, int length, IXmlParserHandler* handler) {
    if (!text || length <= 0 || !handler) return;
    const std::string_view whole(text, static_cast<std::size_t>(length));
    Pass document("");
    document.feed(whole, handler);

    // Expat stops after the first root, so its siblings are read as the children of a root of our own.
    const std::string_view siblings = document.textAfterRoot(whole);
    if (siblings.empty()) return;
    Pass sequence(document.declaredEncoding());
    sequence.feed("<sequence>", nullptr);
    sequence.feed(siblings, handler);
}

}  // namespace bwexpat
