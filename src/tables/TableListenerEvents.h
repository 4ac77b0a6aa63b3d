#pragma once

#include "common/Event.h"
#include "quillmark/Tables.h"

namespace quillmark {

/// The events of one table that the application listens to, and its subscriptions to them.
class TableListenerEvents {
public:
    using RowEvent = Event<const char*, IQmkRow*>;

    explicit TableListenerEvents(const QmkRef<ThreadLock>& lock)
        : added(lock), changed(lock), deleted(lock), eachRow(lock), status(lock), tracker_(lock) {}

    enum class Topic { None, Added, Changed, Deleted, Status, EachRow };
    static Topic topicOf(QmkUpdateType kind);

    /// The subscription's reference to `listener` is given back by `unsubscribe` alone.
    void subscribe(Topic topic, IQmkTableListener* listener);
    void unsubscribe(Topic topic, IQmkTableListener* listener);

    // Handlers for the row map's events, for tables whose rows need no calculation.
    void onRowAdded(const char* key, IQmkRow* row) { added.emit(key, row); }
    void onRowRemoved(const char* key, IQmkRow* row) { deleted.emit(key, row); }
    void onEachRow(const char* key, IQmkRow* row) { eachRow.emit(key, row); }

    /// Announces a replacement if any column differs.
    template <class Row>
    void onRowUpdated(const char* key, Row* row, Row* old) {
        if (row->markChangedColumns(old)) changed.emit(key, row);
    }

    RowEvent added;
    RowEvent changed;
    RowEvent deleted;
    RowEvent eachRow;
    Event<QmkTableStatus> status;

private:
    template <class Action>
    void withEventOf(Topic topic, Action action);

    ConnectionTracker tracker_;
};

}  // namespace quillmark
