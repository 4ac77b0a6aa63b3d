#pragma once

#include <utility>
#include <vector>

#include "common/Index.h"
#include "common/RefCounted.h"
#include "quillmark/TableReaders.h"
#include "rows/Rows.h"
#include "rows/TableColumnCatalog.h"

namespace quillmark {

/// The rows of one reply. Filled by one walk, before anyone else sees it.
template <class Interface, class RowClass>
class TGenericTableResponseReader final : public TThreadSafeAddRefImpl<Interface> {
public:
    using Row = RowClass;

    int size() override { return countOf(rows_); }
    IQmkTableColumnCollection* getColumns() override { return QmkRef(columns_).detach(); }
    const void* getCell(int row, int column) override { return columns_->getCell(rowAt(row), column); }
    bool isCellValid(int row, int column) override { return columns_->isCellValid(rowAt(row), column); }
    QmkTableType getType() override { return Row::Layout::kType; }
    Row* getRow(int index) override { return handOutAt(rows_, index); }

    /// Null adds nothing.
    void addRow(QmkRef<Row> row) {
        if (row) rows_.push_back(std::move(row));
    }

private:
    Row* rowAt(int index) const { return hasIndex(rows_, index) ? rows_[index].get() : nullptr; }

    const QmkRef<TableColumnCollection> columns_ =
        TableColumnCatalog::getInstance()->getReaderColumns(Row::Layout::kType);
    std::vector<QmkRef<Row>> rows_;
};

using OffersTableReader = TGenericTableResponseReader<IQmkOffersTableResponseReader, OfferRow>;
using AccountsTableReader = TGenericTableResponseReader<IQmkAccountsTableResponseReader, AccountRow>;
using OrdersTableReader = TGenericTableResponseReader<IQmkOrdersTableResponseReader, OrderRow>;
using TradesTableReader = TGenericTableResponseReader<IQmkTradesTableResponseReader, TradeRow>;
using ClosedTradesTableReader =
    TGenericTableResponseReader<IQmkClosedTradesTableResponseReader, ClosedTradeRow>;
using MessagesTableReader = TGenericTableResponseReader<IQmkMessagesTableResponseReader, MessageRow>;

}  // namespace quillmark
