// The input is a reply of the RTMP dialect, which is read as each of its three kinds.

#include <cmath>

#include "Fuzzing.h"
#include "protocols/RTMPXml.h"
#include "stores/OfferRowFactory.h"

using namespace quillmark;
using namespace quillmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml = asText(data, size);

    const auto properties = qmkMake<SystemProperties>();
    properties->replace(parseSystemPropertiesXml(xml));
    for (int i = 0; i < properties->size(); ++i) {
        const char* value = nullptr;
        // Checks a round trip: the name listed at index i must lead back to a property. The value
        // is only an out parameter here and is not compared.
        require(properties->findProperty(properties->getProperty(i, value)), "a listed property is found");
    }

    // Filled before the offers are parsed, because the row factory below works from this table.
    const auto instruments = qmkMake<InstrumentsTable>();
    parseInstrumentsXml(xml, *instruments);
    parseOffersXml(xml, [&](OfferData&& offer) {
        const auto row = OfferRowFactory(*instruments).createRow(std::move(offer), /*readerRow=*/true);
        // A null row passes: the factory may turn an offer down, but a row it makes must have
        // finite prices.
        require(!row || (std::isfinite(row->getBid()) && std::isfinite(row->getAsk())), "a price is finite");
    });
    return 0;
}
