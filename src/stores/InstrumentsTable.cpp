#include "stores/InstrumentsTable.h"

namespace quillmark {

bool InstrumentsTable::insert(InstrumentRecordPtr record) {
    const InstrumentRecord& made = *record;
    if (!entries_.insert(made.offerID, std::make_unique<InstrumentEntry>(std::move(record), eventLock_)))
        return false;
    names_.insert(made.symbol, std::make_unique<const std::string>(made.offerID));
    return true;
}

InstrumentRecordPtr InstrumentsTable::findRecord(std::string_view offerID) {
    const InstrumentEntry* const entry = findEntry(offerID);
    return entry ? entry->getRecord() : nullptr;
}

InstrumentRecordPtr InstrumentsTable::findRecordByName(std::string_view name) {
    const std::string* const offerID = names_.find(name);
    return offerID ? findRecord(*offerID) : nullptr;
}

Event<>* InstrumentsTable::getPriceEvent(std::string_view offerID) {
    InstrumentEntry* const entry = findEntry(offerID);
    return entry ? &entry->priceEvent : nullptr;
}

}  // namespace quillmark
