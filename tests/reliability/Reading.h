#pragma once

#include <gtest/gtest.h>
#include <quillmark/Quillmark2.h>

#include <cmath>

namespace quillmark::test {

inline constexpr QmkTableType kAllTables[] = {
    QmkTableType::OFFERS,        QmkTableType::ACCOUNTS, QmkTableType::ORDERS, QmkTableType::TRADES,
    QmkTableType::CLOSED_TRADES, QmkTableType::MESSAGES, QmkTableType::SUMMARY};

/// Reads every cell through its address, so that a sanitizer sees one that is freed or being written. A live
/// row allows that only inside a table callback.
inline void readCells(IQmkRow& row) {
    const auto columns = qmkAdopt(row.getColumns());
    for (int i = 0; i < columns->size(); ++i) {
        const auto* const cell = static_cast<const volatile char*>(row.getCell(i));
        [[maybe_unused]] const char firstByte = cell ? *cell : '\0';
    }
}

/// One of the computed figures, which move while other threads read them; 0 for a row that has none.
inline double liveFigureOf(IQmkRow& row) {
    switch (row.getTableType()) {
        using enum QmkTableType;
        case OFFERS: return static_cast<IQmkOfferTableRow&>(row).getPipCost();
        case ACCOUNTS: return static_cast<IQmkAccountTableRow&>(row).getEquity();
        case TRADES: return static_cast<IQmkTradeTableRow&>(row).getGrossPL();
        case SUMMARY: return static_cast<IQmkSummaryTableRow&>(row).getNetPL();
        default: return 0;
    }
}

inline void readRows(IQmkTable& table) {
    QmkTableIterator position;
    for (QmkRef<IQmkRow> row; table.getNextRow(position, row.out());) {
        EXPECT_STRNE(static_cast<const char*>(row->getCell(0)), "");
        EXPECT_FALSE(row->isCellChanged(0));
        EXPECT_TRUE(std::isfinite(liveFigureOf(*row)));
    }
}

inline void readTables(IQmkTableManager& manager) {
    for (const QmkTableType type : kAllTables) readRows(*qmkAdopt(manager.getTable(type)));
}

}  // namespace quillmark::test
