#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/Columns.h"

/// One line of a table. Safe to read from any thread.
///
/// A row from a reader never changes. In a live table, the server's update replaces the row object, so look
/// the row up again for current values; the computed columns of a stored row move in place. Each getter gives
/// a whole value, but two getters may straddle a price change, except inside a table callback.
class IQmkRow : public IAddRef {
public:
    /// The address of a cell, typed as `QmkTableColumnType` says and valid while the row lives; null when out
    /// of range. The library's threads rewrite the computed cells of a live row (and an order's TrailStep and
    /// TrailRate) in place at any time, and a read through this address on another thread races with them.
    /// Read those cells through it only inside a table callback; elsewhere use the typed getters, such as
    /// `IQmkAccountTableRow::getEquity`, which are safe from any thread.
    virtual const void* getCell(int column) = 0;

    /// Whether the row's last update or calculation changed that cell; false when out of range.
    virtual bool isCellChanged(int column) = 0;

    /// The row's columns, which the caller releases. A row from a reader lists no computed ones.
    virtual IQmkTableColumnCollection* getColumns() = 0;

    /// The table that the row belongs to, and so the row interface that it may be cast to.
    virtual QmkTableType getTableType() = 0;
};
