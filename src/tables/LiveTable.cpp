#include "tables/LiveTable.h"

#include "bwtool/ThreadSlot.h"
#include "common/CallbackScope.h"
#include "rows/TableColumnCatalog.h"
#include "tables/TablesManager.h"

namespace quillmark {
namespace {

void releaseAtThreadEnd(IQmkRow* row) { row->release(); }

// Holds one reference to the row that the thread's last call returned.
using KeptRow = bwtool::ThreadSlot<IQmkRow, &releaseAtThreadEnd>;

}  // namespace

LiveTable::LiveTable(TablesManager& owner, QmkTableType type)
    : lock_(owner.lock()),
      columns_(TableColumnCatalog::getInstance()->getTableColumns(type)),
      owner_(&owner),
      events_(lock_) {}

void LiveTable::setStatus(QmkTableStatus status) {
    status_ = status;
    events_.status.emit(status);
}

void LiveTable::refreshThroughOwner(QmkTableType type) {
    const CallbackScope scope;
    const ScopedLock guard(*lock_);
    // A status listener may log out and let go of the manager.
    if (const auto owner = qmkShare(owner_)) owner->refresh(type);
}

IQmkRow* LiveTable::keepForCaller(QmkRef<IQmkRow> row) {
    IQmkRow* const kept = row.get();
    const auto previous = qmkAdopt(KeptRow::get());
    KeptRow::set(row.detach());
    return kept;
}

}  // namespace quillmark
