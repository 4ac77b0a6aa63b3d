#include "stores/InstrumentsTable.h"

namespace quillmark {

bool InstrumentsTable::insert(const InstrumentRecordPtr& record) {
    // `record` is held here: another writer may replace it in the entry as soon as that is stored.
    if (!entries_.insert(record->offerID, std::make_unique<InstrumentEntry>(record, eventLock_)))
        return false;
    names_.insert(record->symbol, std::make_unique<const std::string>(record->offerID));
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
