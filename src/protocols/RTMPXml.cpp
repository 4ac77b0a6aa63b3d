#include "protocols/RTMPXml.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "bwexpat/XmlParser.h"
#include "common/Text.h"
#include "protocols/Field.h"

namespace quillmark {
namespace {

template <class Data>
struct Attribute {
    std::string_view name;
    Field<Data> field;
};

constexpr Attribute<InstrumentRecord> kInstrumentAttributes[] = {
    {"VELTSymId", &InstrumentRecord::offerID},
    {"Symbol", &InstrumentRecord::symbol},
    {"ContractCurrency", &InstrumentRecord::contractCurrency},
    {"Precision", &InstrumentRecord::precision},
    {"PointSize", &InstrumentRecord::pointSize},
    {"SellAdj", &InstrumentRecord::sellAdj},
    {"BuyAdj", &InstrumentRecord::buyAdj},
    {"InstrumentType", &InstrumentRecord::instrumentType},
};

constexpr Attribute<OfferData> kOfferAttributes[] = {
    {"VELTSymId", &OfferData::offerID}, {"QuoteID", &OfferData::quoteID}, {"LowValue", &OfferData::low},
    {"HighValue", &OfferData::high},    {"BidPx", &OfferData::rawBid},    {"AskPx", &OfferData::rawAsk},
};

/// Turns each "Pair" element into a record and gives it to a sink.
template <class Data>
class TPairSAXParser final : public bwexpat::IXmlParserHandler {
public:
    TPairSAXParser(std::span<const Attribute<Data>> known, std::function<void(Data&&)> sink)
        : known_(known), sink_(std::move(sink)) {}

    void startElement(const char* elementName, const char** attributes) override {
        if (!equalsIgnoreCase(elementName, "Pair")) return;
        Data record;
        for (; attributes[0]; attributes += 2) {
            for (const Attribute<Data>& attribute : known_) {
                if (attribute.name == attributes[0]) attribute.field.read(attributes[1], record);
            }
        }
        sink_(std::move(record));
    }

private:
    const std::span<const Attribute<Data>> known_;
    const std::function<void(Data&&)> sink_;
};

using InstrumentsSAXParser = TPairSAXParser<InstrumentRecord>;
using OffersSAXParser = TPairSAXParser<OfferData>;

class CommandSAXParser final : public bwexpat::IXmlParserHandler {
public:
    explicit CommandSAXParser(SystemPropertiesData& properties) : properties_(properties) {}

    void startElement(const char* elementName, const char** attributes) override {
        if (std::string_view(elementName) != "Prop") return;
        const char* const name = findAttribute(attributes, "name");
        const char* const value = findAttribute(attributes, "value");
        if (name && value) properties_.add(name, value);
    }

private:
    static const char* findAttribute(const char** attributes, std::string_view name) {
        for (; attributes[0]; attributes += 2) {
            if (equalsIgnoreCase(attributes[0], name)) return attributes[1];
        }
        return nullptr;
    }

    SystemPropertiesData& properties_;
};

void parseXml(std::string_view text, bwexpat::IXmlParserHandler& handler) {
    const std::size_t length = std::min<std::size_t>(text.size(), std::numeric_limits<int>::max());
    bwexpat::XmlParser::Parse(text.data(), static_cast<int>(length), &handler);
}

/// The server writes the ampersands of a property bare, which no XML parser accepts.
std::string escapeAmpersands(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        if (c == '&') escaped += "amp;";
    }
    return escaped;
}

}  // namespace

SystemPropertiesData parseSystemPropertiesXml(std::string_view text) {
    SystemPropertiesData properties;
    CommandSAXParser parser(properties);
    parseXml(escapeAmpersands(text), parser);
    return properties;
}

void parseInstrumentsXml(std::string_view text, InstrumentsTable& instruments) {
    InstrumentsSAXParser parser(kInstrumentAttributes,
                                [&](InstrumentRecord&& record) { instruments.add(record); });
    parseXml(text, parser);
}

void parseOffersXml(std::string_view text, std::function<void(OfferData&&)> sink) {
    OffersSAXParser parser(kOfferAttributes, std::move(sink));
    parseXml(text, parser);
}

}  // namespace quillmark
