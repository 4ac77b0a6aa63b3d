#include "stores/InstrumentsTable.h"

namespace quillmark {

void InstrumentsTable::add(InstrumentRecord record) {
    const auto shared = std::make_shared<const InstrumentRecord>(std::move(record));
    const std::string& offerID = shared->offerID;
    if (!findEntry(offerID) &&
        entries_.insert(offerID, std::make_unique<InstrumentEntry>(shared, eventLock_))) {
        names_.insert(shared->symbol, std::make_unique<const std::string>(offerID));
    } else {
        // Known, or another thread has made the entry just now.
        findEntry(offerID)->setRecord(shared);
    }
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
