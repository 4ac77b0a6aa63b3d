#include <windows.h>

#include <shlwapi.h>
#include <xmllite.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bwexpat/DocumentText.h"
#include "bwexpat/XmlParser.h"

namespace bwexpat {
namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

template <class T>
using ComPtr = std::unique_ptr<T, Releaser>;

using CreateXmlReaderFunction = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// MinGW has no import library for xmllite.dll, so its one entry point is looked up once, at first use. Only
// the system's copy will do: a file of that name in the application's folder must not run in its place.
CreateXmlReaderFunction createXmlReader() {
    static const auto kFunction = [] {
        const HMODULE module = LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return module ? reinterpret_cast<CreateXmlReaderFunction>(
                            reinterpret_cast<void*>(GetProcAddress(module, "CreateXmlReader")))
                      : nullptr;
    }();
    return kFunction;
}

std::string toUtf8(const wchar_t* text, UINT length) {
    if (length == 0) return {};
    const int wide = static_cast<int>(length);
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, wide, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

ComPtr<IXmlReader> makeReader(const std::string& document) {
    const auto create = createXmlReader();
    IXmlReader* reader = nullptr;
    if (!create) throw std::runtime_error("xmllite.dll has no CreateXmlReader");
    if (FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr)))
        throw std::bad_alloc();
    ComPtr<IXmlReader> owned(reader);
    // No document type, so no entity of any kind, and nothing is ever loaded from outside.
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    reader->SetProperty(XmlReaderProperty_XmlResolver, 0);
    // Expat sets no limit on how deep elements nest.
    reader->SetProperty(XmlReaderProperty_MaxElementDepth, 0);
    const ComPtr<IStream> stream(SHCreateMemStream(reinterpret_cast<const BYTE*>(document.data()),
                                                   static_cast<UINT>(document.size())));
    if (!stream || FAILED(reader->SetInput(stream.get()))) throw std::bad_alloc();
    return owned;
}

/// One element start, as expat reports it: UTF-8 texts and a list of attribute names and values that ends
/// with a null name.
class ElementStart {
public:
    /// Reads the element at which `reader` stands; false if its attributes cannot be read.
    bool read(IXmlReader& reader) {
        texts_.clear();
        if (!appendName(reader)) return false;
        for (HRESULT moved = reader.MoveToFirstAttribute(); moved == S_OK;
             moved = reader.MoveToNextAttribute()) {
            if (!appendName(reader) || !append(reader, &IXmlReader::GetValue)) return false;
        }
        reader.MoveToElement();
        return hasProperNames() && !hasRepeatedAttribute();
    }

    const std::string& name() const { return texts_.front(); }

    void report(IXmlParserHandler& handler) {
        pointers_.clear();
        for (auto text = texts_.begin() + 1; text != texts_.end(); ++text) pointers_.push_back(text->c_str());
        pointers_.push_back(nullptr);
        handler.startElement(name().c_str(), pointers_.data());
    }

private:
    using Getter = HRESULT (STDMETHODCALLTYPE IXmlReader::*)(LPCWSTR*, UINT*);

    // The platform's reader lets a name begin with a digit, a dot or a hyphen; a document must not.
    bool hasProperNames() const {
        for (std::size_t i = 0; i < texts_.size(); i += i == 0 ? 1 : 2) {
            const char first = texts_[i].front();
            if ((first >= '0' && first <= '9') || first == '.' || first == '-') return false;
        }
        return true;
    }

    // The platform's reader lets an attribute appear twice; a document must not. A few names are compared
    // with each other, which costs less than hashing them; more are hashed, as expat does, so that an element
    // of many attributes costs no more than as many elements of one. The set is made afresh: emptying a kept
    // one would cost every later element as much as the largest has.
    bool hasRepeatedAttribute() const {
        // About where hashing begins to cost less, under Wine.
        constexpr std::size_t kMostComparedInPairs = 64;
        const std::size_t attributes = texts_.size() / 2;
        if (attributes > kMostComparedInPairs) {
            std::unordered_set<std::string_view> names;
            names.reserve(attributes);
            for (std::size_t i = 1; i < texts_.size(); i += 2) {
                if (!names.insert(texts_[i]).second) return true;
            }
            return false;
        }
        for (std::size_t i = 1; i < texts_.size(); i += 2) {
            for (std::size_t j = i + 2; j < texts_.size(); j += 2) {
                if (texts_[i] == texts_[j]) return true;
            }
        }
        return false;
    }

    bool append(IXmlReader& reader, Getter get) {
        LPCWSTR text = nullptr;
        UINT length = 0;
        if (FAILED((reader.*get)(&text, &length))) return false;
        texts_.push_back(toUtf8(text, length));
        return true;
    }

    bool appendName(IXmlReader& reader) {
        if (!append(reader, &IXmlReader::GetQualifiedName)) return false;
        texts_.back() = nameAsRead(texts_.back());
        return true;
    }

    std::vector<std::string> texts_;  // The name, then each attribute's name and value.
    std::vector<const char*> pointers_;
};

/// Whether a node may stand beside the elements of a bare sequence once `elements` of them have been read.
/// Expat, on Linux, reads the first as a document, and the others as the children of a root of ours.
bool allowedBetweenRoots(XmlNodeType type, int elements) {
    switch (type) {
        case XmlNodeType_Text: return elements >= 2;
        case XmlNodeType_CDATA: return elements >= 1;
        default: return true;
    }
}

}  // namespace

void XmlParser::Parse(const char* text, int length, IXmlParserHandler* handler) {
    if (!text || length <= 0 || !handler) return;
    const auto document = asOneDocument(std::string_view(text, static_cast<std::size_t>(length)));
    if (!document) return;
    const auto reader = makeReader(*document);

    // The handler runs between the reader's calls, so an exception from it passes through no frame of COM.
    ElementStart element;
    int topLevelElements = -1;  // Our own root is the first.
    XmlNodeType type = XmlNodeType_None;
    while (reader->Read(&type) == S_OK) {
        UINT depth = 0;
        reader->GetDepth(&depth);
        if (type == XmlNodeType_Element) {
            if (!element.read(*reader)) return;
            if (depth <= 1) ++topLevelElements;
            if (topLevelElements > 0) element.report(*handler);
        } else if (depth == 1 && !allowedBetweenRoots(type, topLevelElements)) {
            return;
        }
    }
}

}  // namespace bwexpat
