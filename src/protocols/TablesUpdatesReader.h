#pragma once

#include <boost/container/small_vector.hpp>
#include <utility>

#include "common/Index.h"
#include "common/RefCounted.h"
#include "quillmark/TableReaders.h"
#include "rows/Rows.h"

namespace quillmark {

/// Filled by one walk, before anyone else sees it.
class TablesUpdatesReader final : public TThreadSafeAddRefImpl<IQmkTablesUpdatesReader> {
public:
    double getServerTime() override { return serverTime_; }
    int size() override { return countOf(changes_); }

    QmkUpdateType getUpdateType(int index) override {
        return hasIndex(changes_, index) ? changes_[index].kind : QmkUpdateType::UNKNOWN;
    }
    QmkTableType getUpdateTable(int index) override {
        return hasIndex(changes_, index) ? changes_[index].table : QmkTableType::UNKNOWN;
    }

    IQmkOfferRow* getOfferRow(int index) override { return handOut<OfferRow>(index); }
    IQmkAccountRow* getAccountRow(int index) override { return handOut<AccountRow>(index); }
    IQmkOrderRow* getOrderRow(int index) override { return handOut<OrderRow>(index); }
    IQmkTradeRow* getTradeRow(int index) override { return handOut<TradeRow>(index); }
    IQmkClosedTradeRow* getClosedTradeRow(int index) override { return handOut<ClosedTradeRow>(index); }
    IQmkMessageRow* getMessageRow(int index) override { return handOut<MessageRow>(index); }

    void setServerTime(double time) { serverTime_ = time; }

    /// Null adds nothing.
    template <class Row>
    void addRow(QmkRef<Row> row, QmkUpdateType kind) {
        if (row) changes_.push_back({std::move(row), Row::Layout::kType, kind});
    }

private:
    struct Change {
        QmkRef<IQmkRow> row;
        QmkTableType table;  // Tells the class of the row.
        QmkUpdateType kind;
    };

    /// Enough for a tick or the fill of an order, whose list so takes no allocation.
    static constexpr std::size_t kUsualChanges = 4;

    template <class Row>
    Row* handOut(int index) {
        if (getUpdateTable(index) != Row::Layout::kType) return nullptr;
        return qmkShare(static_cast<Row*>(changes_[index].row.get())).detach();
    }

    double serverTime_ = 0;
    boost::container::small_vector<Change, kUsualChanges> changes_;
};

}  // namespace quillmark
