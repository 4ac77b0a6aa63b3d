/*
 * Maps type names to column types and implements the lookups of a column catalog, by index, by ID
 * and by cell. The cell methods check the row and the index, then pass the row on to the getters
 * of the chosen column.
 */
#include "rows/Column.h"

#include "common/Index.h"
#include "common/Text.h"

namespace quillmark {

// The match is exact and case-sensitive, so "DATE" gives DATE but "date" falls through to STRING.
QmkTableColumnType columnTypeFromName(std::string_view text) {
    if (text == "int") return QmkTableColumnType::INTEGER;
    if (text == "double") return QmkTableColumnType::DOUBLE;
    if (text == "DATE") return QmkTableColumnType::DATE;
    if (text == "bool") return QmkTableColumnType::BOOLEAN;
    return QmkTableColumnType::STRING;
}

int TableColumnCollection::size() { return countOf(columns_); }

IQmkTableColumn* TableColumnCollection::get(int index) { return handOutAt(columns_, index); }

// Scans in index order, so the first of two columns with the same ID wins. The caller receives a
// reference of its own, and the catalog keeps its one.
IQmkTableColumn* TableColumnCollection::find(const char* id) {
    for (const auto& column : columns_) {
        if (textOrEmpty(id) == column->getID()) return QmkRef(column).detach();
    }
    return nullptr;
}

// The tests must come first, because the row is dereferenced and the vector is indexed unchecked.
// Null also results when the column has no value getter. The row must belong to the table that the
// catalog describes.
const void* TableColumnCollection::getCell(IQmkRow* row, int column) const {
    return row && hasIndex(columns_, column) ? columns_[column]->valueOf(*row) : nullptr;
}

// A column without a validity getter counts as valid for any row.
bool TableColumnCollection::isCellValid(IQmkRow* row, int column) const {
    return row && hasIndex(columns_, column) && columns_[column]->isValid(*row);
}

// A column without a change getter counts as unchanged.
bool TableColumnCollection::isCellChanged(IQmkRow* row, int column) const {
    return row && hasIndex(columns_, column) && columns_[column]->isChanged(*row);
}

}  // namespace quillmark
