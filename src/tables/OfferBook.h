#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <variant>

#include "stores/InstrumentsTable.h"
#include "tables/GenericTables.h"
#include "tables/OfferSummary.h"

namespace quillmark {

class PriceLink;

/// Everything that hangs on one offer ID, whichever of its instrument, offer, orders and trades came first.
/// Orders and trades point at it, so a tick looks nothing up for them. Guarded by the table lock.
class OfferBook {
public:
    OfferBook(const std::string& offerID, SummaryTable& summaryTable, InstrumentsTable& instruments)
        : summary(offerID, summaryTable, instruments),
          offerID_(offerID),
          instruments_(instruments),
          tracker_(summaryTable.lock()) {}

    /// Null while the instrument is unknown. The call that first finds it connects the rows that were
    /// waiting.
    InstrumentEntry* attachInstrument();

    /// The row now stored in the offers table, or null.
    const OfferData* offer = nullptr;
    OfferSummary summary;

private:
    friend class PriceLink;

    const std::string offerID_;
    InstrumentsTable& instruments_;
    InstrumentEntry* instrument_ = nullptr;
    std::list<PriceLink*> waiting_;  // In the order of arrival.
    ConnectionTracker tracker_;
};

/// Keeps an order or a trade connected to the price event of its instrument, from the moment that is known.
class PriceLink {
public:
    using Row = std::variant<OrderRow*, TradeRow*>;

    PriceLink(OfferBook& book, Row row);
    ~PriceLink();
    PriceLink(const PriceLink&) = delete;
    PriceLink& operator=(const PriceLink&) = delete;

private:
    friend class OfferBook;

    void connect();

    OfferBook& book_;
    const Row row_;
    QmkRef<AbstractConnection> connection_;
    std::list<PriceLink*>::iterator waitingAt_;  // While there is no connection.
};

/// The books of one login, made on demand and kept. Guarded by the table lock.
class OfferBooks {
public:
    OfferBooks(SummaryTable& summaryTable, InstrumentsTable& instruments)
        : summaryTable_(summaryTable), instruments_(instruments) {}

    OfferBook& operator[](const std::string& offerID) {
        return books_.try_emplace(offerID, offerID, summaryTable_, instruments_).first->second;
    }

private:
    SummaryTable& summaryTable_;
    InstrumentsTable& instruments_;
    std::unordered_map<std::string, OfferBook> books_;
};

}  // namespace quillmark
