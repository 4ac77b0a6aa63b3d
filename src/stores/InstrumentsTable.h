#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/Event.h"
#include "common/RefCounted.h"
#include "common/SharedValue.h"
#include "stores/IPermissionSet.h"
#include "stores/InstrumentRecord.h"
#include "stores/ObservableHashMap.h"

namespace quillmark {

/// A reader keeps the whole record that it got, whatever replaces it meanwhile.
using InstrumentRecordPtr = std::shared_ptr<const InstrumentRecord>;

/// What the store keeps for one offer ID. It lives as long as the store. Safe from any thread.
class InstrumentEntry {
public:
    InstrumentEntry(InstrumentRecordPtr record, QmkRef<ThreadLock> eventLock)
        : priceEvent(std::move(eventLock)), record_(std::move(record)) {}

    /// Never null.
    InstrumentRecordPtr getRecord() const { return record_.get(); }
    /// False, storing nothing, when `expected` has been replaced meanwhile.
    bool replaceRecord(const InstrumentRecordPtr& expected, InstrumentRecordPtr record) {
        return record_.replace(expected, std::move(record));
    }

    /// The entry's set, which `create(record)` makes on first use. Later records do not rebuild it.
    template <class Create>
    const IPermissionSet& getPermissionSet(Create create) {
        std::call_once(permissionsMade_, [&] { permissions_ = create(*getRecord()); });
        return *permissions_;
    }

    /// Tells the offer's orders and trades that its price and pip cost are new.
    Event<> priceEvent;

private:
    SharedValue<const InstrumentRecord> record_;
    std::once_flag permissionsMade_;
    std::unique_ptr<const IPermissionSet> permissions_;  // Written once, under permissionsMade_.
};

/// The instruments of one login. They are added and replaced, never removed. Safe from any thread.
class InstrumentsTable final : public CThreadSafeAddRefImpl {
public:
    explicit InstrumentsTable(QmkRef<ThreadLock> eventLock = ThreadLock::attach())
        : eventLock_(std::move(eventLock)), entries_(eventLock_), names_(eventLock_) {}

    /// Replaces the record of a known offer ID, or makes a new entry. Only a new entry is indexed by its
    /// name, and a name keeps its first offer ID.
    void add(const InstrumentRecord& record) {
        merge(record.offerID, [&](const InstrumentRecord* /*stored*/) { return record; });
    }

    /// Stores, as `add` does, what `make(stored)` makes of the stored record of `offerID` (null when the
    /// offer ID is new), in one step against every other writer of that instrument. `make` returns a record
    /// with that offer ID, or nothing to store nothing; it is called again with the newer record whenever
    /// another writer has come first.
    template <class Make>
    void merge(std::string_view offerID, Make make);

    /// Null when unknown.
    /// @{
    InstrumentEntry* findEntry(std::string_view offerID) { return entries_.find(offerID); }
    InstrumentRecordPtr findRecord(std::string_view offerID);
    InstrumentRecordPtr findRecordByName(std::string_view name);
    Event<>* getPriceEvent(std::string_view offerID);
    /// @}

private:
    /// False when another thread has made the entry first.
    bool insert(const InstrumentRecordPtr& record);

    const QmkRef<ThreadLock> eventLock_;
    TObservableHashMap<std::unique_ptr<InstrumentEntry>> entries_;
    TObservableHashMap<std::unique_ptr<const std::string>> names_;
};

template <class Make>
void InstrumentsTable::merge(std::string_view offerID, Make make) {
    for (;;) {
        InstrumentEntry* const entry = findEntry(offerID);
        const InstrumentRecordPtr stored = entry ? entry->getRecord() : nullptr;
        std::optional<InstrumentRecord> merged = make(stored.get());
        if (!merged) return;
        auto record = std::make_shared<const InstrumentRecord>(std::move(*merged));
        if (entry ? entry->replaceRecord(stored, std::move(record)) : insert(record)) return;
    }
}

}  // namespace quillmark
