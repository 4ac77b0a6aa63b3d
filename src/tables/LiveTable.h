#pragma once

#include <atomic>

#include "common/ThreadLock.h"
#include "rows/Column.h"
#include "tables/TableListenerEvents.h"

namespace quillmark {

class TablesManager;

/// The part of a live table that does not depend on its row type.
///
/// All tables of one manager, their rows' events and the instruments' price events share one lock, the table
/// lock. It is held for every change and every table callback; reading needs none.
class LiveTable {
public:
    TableListenerEvents& events() { return events_; }
    const QmkRef<ThreadLock>& lock() const { return lock_; }

    /// Announces the status even if it is the same as before. The caller holds the table lock.
    void setStatus(QmkTableStatus status);

    /// From now on the table keeps its rows as they are. The caller holds the table lock.
    void forgetOwner() { owner_ = nullptr; }

protected:
    LiveTable(TablesManager& owner, QmkTableType type);
    ~LiveTable() = default;

    /// The caller holds the table lock.
    bool hasOwner() const { return owner_ != nullptr; }
    QmkTableStatus status() const { return status_; }
    const QmkRef<TableColumnCollection>& columns() const { return columns_; }

    void refreshThroughOwner(QmkTableType type);

    /// Keeps `row` alive until this thread's next call, since a tick may replace it the moment it is found.
    static IQmkRow* keepForCaller(QmkRef<IQmkRow> row);

private:
    const QmkRef<ThreadLock> lock_;
    const QmkRef<TableColumnCollection> columns_;
    TablesManager* owner_;                                         // Guarded by lock_.
    std::atomic<QmkTableStatus> status_{QmkTableStatus::INITIAL};  // Written under lock_.
    TableListenerEvents events_;
};

}  // namespace quillmark
