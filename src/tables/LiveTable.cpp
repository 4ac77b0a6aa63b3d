#include "tables/LiveTable.h"

#include <utility>

#include "common/CallbackScope.h"
#include "rows/TableColumnCatalog.h"
#include "tables/TablesManager.h"

namespace quillmark {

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
    thread_local QmkRef<IQmkRow> kept;
    kept = std::move(row);
    return kept.get();
}

}  // namespace quillmark
