/*
 * Computes an offer's pip cost whenever the offer is stored, then fires its instrument's price
 * event so that the connected orders and trades recompute. Table listeners hear of the offer only
 * after that. An arriving row first inherits the pip cost of the stored one, which therefore stays
 * in force when no finite new cost can be computed.
 */
#include "tables/OfferCalculations.h"

#include <cmath>

namespace quillmark {

OfferCalculations::OfferCalculations(OffersTable& table, OfferBooks& books, InstrumentsTable& instruments,
                                     const AccountBase& accountBase)
    : events_(table.events()),
      books_(books),
      instruments_(instruments),
      accountBase_(accountBase),
      tracker_(table.lock()) {
    using Self = OfferCalculations;
    connectRowHandlers<&Self::onOfferArriving, &Self::onOfferAdded, &Self::onOfferUpdated,
                       &Self::onOfferRemoved>(table, tracker_, this);
}

void OfferCalculations::onOfferArriving(OfferRow* row, const OfferRow* stored) {
    if (!stored) return;
    row->fillInvalidColumns(*stored);
    row->data().pipCost = stored->data().pipCost;
    row->data().unitsPerPipCost = stored->data().unitsPerPipCost;
}

void OfferCalculations::onOfferAdded(const char* key, OfferRow* row) {
    recalculateOfferPipCost(*row);
    events_.onRowAdded(key, row);
}

void OfferCalculations::onOfferUpdated(const char* key, OfferRow* row, OfferRow* old) {
    recalculateOfferPipCost(*row);
    events_.onRowUpdated(key, row, old);
}

void OfferCalculations::onOfferRemoved(const char* key, OfferRow* row) {
    books_[row->key()].offer = nullptr;
    events_.onRowRemoved(key, row);
}

void OfferCalculations::recalculateOfferPipCost(OfferRow& row) {
    OfferBook& book = books_[row.key()];
    // Must precede the emit below: recalculateOrderRates reads bid and ask through this pointer,
    // and on an update it still leads to the old row.
    book.offer = &row.data();
    InstrumentEntry* const instrument = book.attachInstrument();
    if (!instrument) return;
    // Trades may have come before the instrument, and their summary row can be made only now.
    book.summary.ensureRow();

    const auto cost = computePipCost(row.data(), *instrument->getRecord(), accountBase_, *this);
    if (!cost) return;
    if (std::isfinite(cost->pipCost)) {
        row.store<&OfferData::pipCost>(cost->pipCost);
        row.data().unitsPerPipCost = cost->unitsPerPipCost;
    }
    // Even at the last known pip cost, the new price moves the orders and trades.
    instrument->priceEvent.emit();
}

std::optional<const OfferData*> OfferCalculations::findOfferByName(std::string_view name) {
    // An empty result lets toAccountCurrency try the reverse pair; a null pointer ends its search
    // with 0.
    const InstrumentRecordPtr instrument = instruments_.findRecordByName(name);
    if (!instrument) return std::nullopt;
    return books_[instrument->offerID].offer;
}

}  // namespace quillmark
