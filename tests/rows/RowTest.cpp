#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "rows/Rows.h"

namespace quillmark {
namespace {

template <class Row>
struct EveryRow : testing::Test {};
using RowClasses =
    testing::Types<OfferRow, AccountRow, OrderRow, TradeRow, ClosedTradeRow, MessageRow, SummariesRow>;
TYPED_TEST_SUITE(EveryRow, RowClasses);

/// Calls a getter as a compiled application does: by its place in the table of virtual functions, where the
/// destructor takes two places.
template <class Result>
Result callSlot(IQmkRow* row, int slot) {
    Result (**table)(IQmkRow*) = nullptr;
    std::memcpy(&table, static_cast<void*>(row), sizeof table);
    return table[slot + 1](row);
}

TYPED_TEST(EveryRow, CellGetterSlotAndChangedBitOfAColumnAgree) {
    using Data = typename TypeParam::Data;
    const auto blank = qmkMake<TypeParam>(Data{}, false);
    const auto columns = qmkAdopt(blank->getColumns());
    for (int i = 0; i < columns->size(); ++i) {
        const auto column = qmkAdopt(columns->get(i));
        SCOPED_TRACE(column->getID());
        const auto row = qmkMake<TypeParam>(Data{}, false);
        void* const cell = const_cast<void*>(row->getCell(i));
        // The validity operations of an offer stand between its server columns and its pip cost.
        const int slot = std::is_same_v<TypeParam, OfferRow> && i == 21 ? 49 : 7 + i;
        const auto writeAndRead = [&](auto value) {
            std::memcpy(cell, &value, sizeof value);
            EXPECT_EQ(callSlot<decltype(value)>(row.get(), slot), value);
        };
        switch (column->getType()) {
            case QmkTableColumnType::STRING:
                EXPECT_EQ(callSlot<const char*>(row.get(), slot), cell);
                continue;
            case QmkTableColumnType::INTEGER: writeAndRead(7); break;
            case QmkTableColumnType::BOOLEAN: writeAndRead(true); break;
            default: writeAndRead(1.5);
        }
        EXPECT_TRUE(row->markChangedColumns(blank.get()));
        for (int other = -1; other <= columns->size(); ++other)
            EXPECT_EQ(row->isCellChanged(other), other == i);
    }
    EXPECT_FALSE(blank->getCell(-1));
    EXPECT_FALSE(blank->getCell(columns->size()));
}

TEST(Row, ChangedBitsDescribeTheLastComparisonOrStore) {
    const auto old = qmkMake<OrderRow>(OrderData{.rate = 0.0, .valueDate = "a"}, false);
    const auto row = qmkMake<OrderRow>(OrderData{.rate = -0.0, .valueDate = "A"}, false);
    EXPECT_TRUE(row->markChangedColumns(old.get()));
    EXPECT_FALSE(row->markChangedColumns(nullptr));
    EXPECT_EQ(row->data().changedMask, columnBit(33));

    for (const auto& [rate, changed] : {std::pair{1.0, true}, {1.0, false}, {NAN, true}, {NAN, true}}) {
        row->setRate(rate);
        EXPECT_EQ(row->isCellChanged(2), changed);
    }
    EXPECT_FALSE(old->markChangedColumns(old.get()));
}

TEST(Row, AReaderRowListsOnlyServerColumnsUntilItIsStored) {
    const auto row = qmkMake<AccountRow>(AccountData{}, true);
    EXPECT_EQ(qmkAdopt(row->getColumns())->size(), 16);
    EXPECT_EQ(*static_cast<const double*>(row->getCell(16)), 0);
    row->clearReaderRow();
    EXPECT_EQ(qmkAdopt(row->getColumns())->size(), 20);
}

}  // namespace
}  // namespace quillmark
