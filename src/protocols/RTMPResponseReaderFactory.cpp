#include "protocols/RTMPResponseReaderFactory.h"

#include <utility>

#include "common/Numbers.h"
#include "protocols/RTMPXml.h"
#include "stores/OfferRowFactory.h"

namespace quillmark {
namespace {

/// "I" for a price that is only indicative, else "T".
std::string tradabilityOf(const CMDPriceEntry& entry) {
    return entry.getCondition().starts_with('0') ? "I" : "T";
}

void takePrice(const CMDPriceEntry& entry, OfferData& offer) {
    switch (entry.getType()) {
        using enum CMDPriceEntry::Type;
        case Bid:
            offer.rawBid = entry.getPrice();
            offer.bidTradable = tradabilityOf(entry);
            break;
        case Ask:
            offer.rawAsk = entry.getPrice();
            offer.askTradable = tradabilityOf(entry);
            break;
        case Low: offer.low = entry.getPrice(); break;
        case High: offer.high = entry.getPrice(); break;
    }
}

/// Only the first price ladder counts.
OfferData offerFromQuote(const CMDQuote& quote) {
    OfferData offer;
    offer.offerID = intToString(quote.getSymbolID());
    offer.quoteID = quote.getQuoteEntryID();
    offer.volume = quote.getHValue();
    if (!quote.getPriceLadders().empty()) {
        for (const CMDPriceEntry& entry : quote.getPriceLadders()[0].getEntries()) takePrice(entry, offer);
    }
    return offer;
}

}  // namespace

bool RTMPResponseReaderFactory::readOffers(Response& response, InstrumentsTable& instruments,
                                           OffersTableReader& reader) {
    const OfferRowFactory rows(instruments);
    if (response.getType() == QmkResponseType::OFFERS_TABLE) {
        parseOffersXml(response.getPayload(), [&](OfferData&& offer) {
            reader.addRow(rows.createRow(std::move(offer), /*readerRow=*/true));
        });
        return true;
    }

    const auto* const level2 = dynamic_cast<const Level2MarketDataSnapshotResponse*>(&response);
    if (!level2) return false;
    for (const CLevel2MarketData& marketData : level2->getSnapshot().getMarketData()) {
        for (const CMDQuote& quote : marketData.getQuotes()) {
            reader.addRow(rows.createRow(offerFromQuote(quote), /*readerRow=*/false));
        }
    }
    return true;
}

}  // namespace quillmark
