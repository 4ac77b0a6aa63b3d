#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/RefCounted.h"
#include "quillmark/Columns.h"
#include "quillmark/Row.h"

namespace quillmark {

/// "int", "double", "DATE" or "bool"; any other text counts as "string".
QmkTableColumnType columnTypeFromName(std::string_view text);

class Column final : public TThreadSafeAddRefImpl<IQmkTableColumn> {
public:
    /// Each takes a row of the column's own table, and may be null.
    struct Getters {
        bool (*validGetter)(IQmkRow&) = nullptr;
        const void* (*valueGetter)(IQmkRow&) = nullptr;
        bool (*changedGetter)(IQmkRow&) = nullptr;
    };

    Column(QmkTableColumnType type, std::string name, Getters getters)
        : type_(type), name_(std::move(name)), getters_(getters) {}

    const char* getID() override { return name_.c_str(); }
    QmkTableColumnType getType() override { return type_; }

    bool isValid(IQmkRow& row) const { return !getters_.validGetter || getters_.validGetter(row); }
    const void* valueOf(IQmkRow& row) const {
        return getters_.valueGetter ? getters_.valueGetter(row) : nullptr;
    }
    bool isChanged(IQmkRow& row) const { return getters_.changedGetter && getters_.changedGetter(row); }

private:
    const QmkTableColumnType type_;
    const std::string name_;
    const Getters getters_;
};

/// A catalog. It is filled once, before anyone else sees it.
class TableColumnCollection final : public TThreadSafeAddRefImpl<IQmkTableColumnCollection> {
public:
    void add(QmkRef<Column> column) { columns_.push_back(std::move(column)); }

    int size() override;
    IQmkTableColumn* get(int index) override;
    IQmkTableColumn* find(const char* id) override;

    /// One cell of `row`; null or false when `row` is null or `column` is out of range.
    /// @{
    const void* getCell(IQmkRow* row, int column) const;
    bool isCellValid(IQmkRow* row, int column) const;
    bool isCellChanged(IQmkRow* row, int column) const;
    /// @}

private:
    std::vector<QmkRef<Column>> columns_;
};

}  // namespace quillmark
