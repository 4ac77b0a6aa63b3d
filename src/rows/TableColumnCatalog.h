#pragma once

#include <map>
#include <memory>

#include "rows/Column.h"

namespace quillmark {

/// The catalogs of all tables, built once for the process and never changed. Safe from any thread.
class TableColumnCatalog {
public:
    TableColumnCatalog();

    /// Built on first use, and again on a use after `destroyInstance`.
    static std::shared_ptr<const TableColumnCatalog> getInstance();
    static void destroyInstance();

    /// The columns that the server delivers; null for the summary and for an unknown type.
    QmkRef<TableColumnCollection> getReaderColumns(QmkTableType type) const;

    /// Those, followed by the computed ones; null for an unknown type.
    QmkRef<TableColumnCollection> getTableColumns(QmkTableType type) const;

private:
    using Catalogs = std::map<QmkTableType, QmkRef<TableColumnCollection>>;

    template <class Data>
    void addTable();

    Catalogs readerCatalogs_;
    Catalogs tableCatalogs_;
};

}  // namespace quillmark
