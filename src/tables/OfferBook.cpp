/*
 * Connects orders and trades to their instrument's price event, at once if the instrument is
 * known, else through a waiting list that the first successful lookup empties in order of arrival.
 */
#include "tables/OfferBook.h"

namespace quillmark {

InstrumentEntry* OfferBook::attachInstrument() {
    if (!instrument_) instrument_ = instruments_.findEntry(offerID_);
    for (; instrument_ && !waiting_.empty(); waiting_.pop_front()) waiting_.front()->connect();
    return instrument_;
}

PriceLink::PriceLink(OfferBook& book, Row row) : book_(book), row_(row) {
    if (book_.attachInstrument()) {
        connect();
    } else {
        waitingAt_ = book_.waiting_.insert(book_.waiting_.end(), this);
    }
}

PriceLink::~PriceLink() {
    if (connection_) {
        connection_->disconnect();
    } else {
        // Without a connection the link still stands in the waiting list, so waitingAt_ is valid
        // here.
        book_.waiting_.erase(waitingAt_);
    }
}

void PriceLink::connect() {
    connection_ = std::visit(
        [this]<class Stored>(Stored* row) {
            return book_.instrument_->priceEvent.connectFunction<&Stored::fireChanged>(book_.tracker_, row);
        },
        row_);
}

}  // namespace quillmark
