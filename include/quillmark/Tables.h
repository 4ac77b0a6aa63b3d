#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"
#include "quillmark/Rows.h"
#include "quillmark/TableReaders.h"

/// The state of a table's last refresh. The rows that come with the login leave it INITIAL.
enum class QmkTableStatus : std::int32_t { INITIAL = 0, REFRESHING = 1, REFRESHED = 2, FAILED = 3 };

/// Whether a session keeps live tables. Readers work in every mode.
enum class QmkTableManagerMode : std::int32_t { NONE = 0, TABLES = 1, TABLES_WITH_READERS = 2 };

/// A position for `IQmkTable::getNextRow`. A new one stands before the first row.
struct QmkTableIterator {
    std::uint32_t bucket = 0;
    std::uint32_t slot = 0;
    const void* node = nullptr;
};

/// Implemented by the application to watch a table.
///
/// The callbacks of one login's tables run one at a time, with those tables locked, so prices wait while one
/// runs: do not block. Inside a callback you may read any of these tables, subscribe, unsubscribe, send,
/// refresh, log out and release the session.
///
/// On other threads, subscribing, unsubscribing, `refresh`, `forEachRow`, `logout` and the last release of
/// the session wait for a running callback. So never make those calls while holding a lock that your
/// callbacks take, and never make them on the tables of two sessions from inside each other's callbacks.
///
/// The arguments are valid during the call; add a reference to keep a row. An exception that leaves a
/// callback is dropped.
class IQmkTableListener : public IAddRef {
public:
    /// A row was added, with its computed columns in place. Called on a delivery thread.
    virtual void onAdded(const char* rowKey, IQmkRow* row) = 0;

    /// A stored row was replaced by one that differs, or its computed columns were worked out again.
    /// Called on a delivery thread.
    virtual void onChanged(const char* rowKey, IQmkRow* row) = 0;

    /// A row was removed; `row` is the one that was stored. Called on a delivery thread.
    virtual void onDeleted(const char* rowKey, IQmkRow* row) = 0;

    /// The status was set, perhaps to the value that it had. Called on a delivery thread, or on the thread
    /// that calls `refresh` or ends the login.
    virtual void onStatusChanged(QmkTableStatus status) = 0;

    /// One row of a walk. Called on the thread that calls `forEachRow`.
    virtual void onEachRow(const char* rowKey, IQmkRow* row) = 0;
};

/// A table that the library keeps current. Safe from any thread. After logout it keeps its last rows.
///
/// The rows are in no meaningful order, and adding or removing one can move the others. Reading by position
/// counts from the first row on every call, so walk a table with `getNextRow`.
///
/// Each subscription takes a reference to its listener that only the matching unsubscribe gives back. A
/// listener that is never unsubscribed is never released, even when the table is gone.
class IQmkTable : public IQmkGenericTableResponseReader {
public:
    /// Subscribes `onAdded` (INSERT), `onChanged` (UPDATE) or `onDeleted` (DELETE); other kinds do nothing.
    /// A listener subscribed twice is called twice. It stays referenced until you unsubscribe it.
    virtual void subscribeUpdate(QmkUpdateType kind, IQmkTableListener* listener) = 0;
    /// Ends one such subscription and releases its reference.
    virtual void unsubscribeUpdate(QmkUpdateType kind, IQmkTableListener* listener) = 0;

    /// Subscribes `onStatusChanged`. The listener stays referenced until you unsubscribe it.
    virtual void subscribeStatus(IQmkTableListener* listener) = 0;
    /// Ends one such subscription and releases its reference.
    virtual void unsubscribeStatus(IQmkTableListener* listener) = 0;

    /// Subscribes `onEachRow`. The listener stays referenced until you unsubscribe it.
    virtual void subscribeEachRow(IQmkTableListener* listener) = 0;
    /// Ends one such subscription and releases its reference.
    virtual void unsubscribeEachRow(IQmkTableListener* listener) = 0;

    /// The state of the last refresh. The summary's follows that of the trades.
    virtual QmkTableStatus getStatus() = 0;

    /// Asks the server for the table's rows: REFRESHING, then REFRESHED or FAILED. The reply adds and
    /// replaces rows but removes none. Orders are asked for account by account, and each reply sets the
    /// status. Does nothing for the summary, or after logout.
    virtual void refresh() = 0;

    /// Calls `onEachRow` of every each-row listener for every row.
    virtual void forEachRow() = 0;

    /// As `IQmkRow::getCell` for the row at that position; null when either index is out of range. The
    /// address lives only until this thread next calls `getCell` on a live table, or ends; to keep it longer,
    /// hold the row and ask that. The library's threads may rewrite a computed cell in place while you read
    /// it: outside a table callback, read those cells through the row's typed getters, which are safe from
    /// any thread.
    const void* getCell(int row, int column) override = 0;

    /// As `IQmkRow::isCellChanged` for the row at that position; false when either index is out of range.
    virtual bool isCellChanged(int row, int column) = 0;

    /// The row at `index`, which the caller releases; null when out of range.
    virtual IQmkRow* getRow(int index) = 0;

    /// Gives the next row, which the caller releases. At the end: false, a null row, and `iterator` is reset.
    /// A walk during which rows are added or removed may skip or repeat rows.
    virtual bool getNextRow(QmkTableIterator& iterator, IQmkRow*& row) = 0;

    /// Gives the row with that key, which the caller releases; or false and a null row.
    virtual bool findRow(const char* rowKey, IQmkRow*& row) = 0;
};

/// Gives the row operations of `IQmkTable` the table's own row type. It adds no slot.
template <class Row>
class TQmkTable : public IQmkTable {
public:
    using IQmkTable::findRow;
    using IQmkTable::getNextRow;

    Row* getRow(int index) override = 0;

    bool getNextRow(QmkTableIterator& iterator, Row*& row) {
        IQmkRow* next = nullptr;
        getNextRow(iterator, next);
        row = static_cast<Row*>(next);
        return row != nullptr;
    }

    bool findRow(const char* rowKey, Row*& row) {
        IQmkRow* found = nullptr;
        findRow(rowKey, found);
        row = static_cast<Row*>(found);
        return row != nullptr;
    }
};

class IQmkOffersTable : public TQmkTable<IQmkOfferTableRow> {};
class IQmkAccountsTable : public TQmkTable<IQmkAccountTableRow> {};
class IQmkOrdersTable : public TQmkTable<IQmkOrderTableRow> {};
class IQmkTradesTable : public TQmkTable<IQmkTradeTableRow> {};
class IQmkClosedTradesTable : public TQmkTable<IQmkClosedTradeTableRow> {};
class IQmkMessagesTable : public TQmkTable<IQmkMessageTableRow> {};
class IQmkSummaryTable : public TQmkTable<IQmkSummaryTableRow> {};

/// The seven live tables of one login. Offers and accounts come with the login; refresh the others once to
/// get the rows that existed before it. Under the RTMP dialect they all stay empty. Safe from any thread.
class IQmkTableManager : public IAddRef {
public:
    /// The table, which the caller releases and may `static_cast` to its own interface. Null for an unknown
    /// type, and when the login keeps no tables.
    virtual IQmkTable* getTable(QmkTableType type) = 0;

    /// Always 0; each table has a status of its own.
    virtual int getStatus() = 0;
};
