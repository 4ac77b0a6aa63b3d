#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "common/Event.h"
#include "common/RefCounted.h"
#include "rows/ColumnList.h"
#include "rows/TableColumnCatalog.h"

namespace quillmark {

/// What the seven row classes share. A row is filled by one thread before anyone else sees it; from then on
/// only its `LiveCell` fields are written, under the lock of its table.
template <class Interface, class Record>
class TRow : public TThreadSafeAddRefImpl<Interface> {
public:
    using Data = Record;
    using Layout = TableLayout<Data>;
    using Columns = std::remove_const_t<decltype(Layout::kColumns)>;

    static constexpr ColumnMask kComputedColumns = columnRange(Layout::kServerColumns, Columns::kSize);

    /// The columns that show these fields.
    template <auto... Fields>
    static constexpr ColumnMask kColumnsOf = (columnBit(Columns::template indexOf<Fields>()) | ...);

    TRow(Data&& data, bool readerRow) : data_(std::move(data)), readerRow_(readerRow) {}

    const void* getCell(int column) final {
        return hasColumn(column) ? Columns::cellOf(data_, column) : nullptr;
    }

    bool isCellChanged(int column) final {
        return hasColumn(column) && (data_.changedMask & columnBit(column));
    }

    IQmkTableColumnCollection* getColumns() final {
        const auto catalog = TableColumnCatalog::getInstance();
        return (readerRow_ ? catalog->getReaderColumns(Layout::kType)
                           : catalog->getTableColumns(Layout::kType))
            .detach();
    }

    QmkTableType getTableType() final { return Layout::kType; }

    const Data& data() const { return data_; }
    Data& data() { return data_; }
    const std::string& key() const { return Columns::keyOf(data_); }

    /// From now on `getColumns` lists the computed columns too.
    void clearReaderRow() { readerRow_ = false; }

    /// Marks exactly the columns that differ from the row that this one replaces; true if there are any.
    bool markChangedColumns(const TRow* previous) {
        if (!previous) return false;
        data_.changedMask = Columns::differences(data_, previous->data_);
        return data_.changedMask != 0;
    }

    void copyColumns(ColumnMask columns, const TRow& from) { Columns::copy(columns, from.data_, data_); }

    /// Writes one column of a stored row; its changed bit then tells whether that made a difference.
    template <auto Field>
    void store(typename FieldTraits<Field>::Value value) {
        constexpr ColumnMask kBit = kColumnsOf<Field>;
        const ColumnMask others = data_.changedMask & ~kBit;
        data_.changedMask = data_.*Field != value ? others | kBit : others;
        data_.*Field = value;
    }

private:
    static bool hasColumn(int column) { return column >= 0 && column < Columns::kSize; }

    Data data_;
    bool readerRow_;
};

/// The event through which a stored row is told to recompute. The calculations make it when the row enters
/// its table and destroy it when the row leaves, so that an application's last release of a row takes no
/// lock.
template <class... Arguments>
using RecalcEvent = std::optional<Event<Arguments...>>;

}  // namespace quillmark
