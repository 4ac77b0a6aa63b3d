#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/Columns.h"
#include "quillmark/Rows.h"

/// Rows read by position and column index. Implemented by the table readers, which never change and are safe
/// from any thread, and by the live tables.
class IQmkGenericTableResponseReader : public IAddRef {
public:
    /// The number of rows.
    virtual int size() = 0;
    /// The columns, which the caller releases.
    virtual IQmkTableColumnCollection* getColumns() = 0;
    /// As `IQmkRow::getCell` for the row at that position; null when either index is out of range.
    virtual const void* getCell(int row, int column) = 0;
    /// True for every cell that exists.
    virtual bool isCellValid(int row, int column) = 0;
    /// The table that the rows belong to.
    virtual QmkTableType getType() = 0;
};

/// The rows of one reply, in the server's order.
template <class Row>
class TQmkTableResponseReader : public IQmkGenericTableResponseReader {
public:
    /// The row at `index`, which the caller releases and may keep beyond the reader; null when out of range.
    virtual Row* getRow(int index) = 0;
};

class IQmkOffersTableResponseReader : public TQmkTableResponseReader<IQmkOfferRow> {};
class IQmkAccountsTableResponseReader : public TQmkTableResponseReader<IQmkAccountRow> {};
class IQmkOrdersTableResponseReader : public TQmkTableResponseReader<IQmkOrderRow> {};
class IQmkTradesTableResponseReader : public TQmkTableResponseReader<IQmkTradeRow> {};
class IQmkClosedTradesTableResponseReader : public TQmkTableResponseReader<IQmkClosedTradeRow> {};
class IQmkMessagesTableResponseReader : public TQmkTableResponseReader<IQmkMessageRow> {};

/// The row changes of one update message, in the server's order. It never changes.
class IQmkTablesUpdatesReader : public IAddRef {
public:
    /// The time of the message; 0 when it carries none.
    virtual double getServerTime() = 0;
    /// The number of changes.
    virtual int size() = 0;
    /// The kind of change `index`; UNKNOWN when out of range.
    virtual QmkUpdateType getUpdateType(int index) = 0;
    /// The table of change `index`; UNKNOWN when out of range.
    virtual QmkTableType getUpdateTable(int index) = 0;

    /// The row of change `index`, which the caller releases; null when out of range or of another table.
    /// @{
    virtual IQmkOfferRow* getOfferRow(int index) = 0;
    virtual IQmkAccountRow* getAccountRow(int index) = 0;
    virtual IQmkOrderRow* getOrderRow(int index) = 0;
    virtual IQmkTradeRow* getTradeRow(int index) = 0;
    virtual IQmkClosedTradeRow* getClosedTradeRow(int index) = 0;
    virtual IQmkMessageRow* getMessageRow(int index) = 0;
    /// @}
};
