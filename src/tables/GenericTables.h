#pragma once

#include <utility>

#include "common/CallbackScope.h"
#include "quillmark/Tables.h"
#include "rows/Rows.h"
#include "stores/ObservableHashMap.h"
#include "tables/LiveTable.h"

namespace quillmark {

/// A live table: its rows by key, and the application's view of them.
template <class Interface, class RowClass>
class TGenericTables final : public TThreadSafeAddRefImpl<Interface>, public LiveTable {
    using Topic = TableListenerEvents::Topic;

public:
    using Row = RowClass;
    using RowMap = TObservableHashMap<QmkRef<Row>>;
    static constexpr QmkTableType kType = Row::Layout::kType;

    explicit TGenericTables(TablesManager& owner) : LiveTable(owner, kType), arriving(lock()), rows_(lock()) {
        rows_.eachRow.template connectFunction<&TableListenerEvents::onEachRow>(rows_.tracker, &events());
    }

    int size() override { return static_cast<int>(rows_.size()); }
    IQmkTableColumnCollection* getColumns() override { return QmkRef(columns()).detach(); }
    QmkTableType getType() override { return kType; }

    const void* getCell(int row, int column) override {
        return columns()->getCell(keepForCaller(rowAt(row)), column);
    }
    bool isCellValid(int row, int column) override {
        return columns()->isCellValid(rowAt(row).get(), column);
    }
    bool isCellChanged(int row, int column) override {
        return columns()->isCellChanged(rowAt(row).get(), column);
    }

    void subscribeUpdate(QmkUpdateType kind, IQmkTableListener* listener) override {
        events().subscribe(TableListenerEvents::topicOf(kind), listener);
    }
    void unsubscribeUpdate(QmkUpdateType kind, IQmkTableListener* listener) override {
        events().unsubscribe(TableListenerEvents::topicOf(kind), listener);
    }
    void subscribeStatus(IQmkTableListener* listener) override {
        events().subscribe(Topic::Status, listener);
    }
    void unsubscribeStatus(IQmkTableListener* listener) override {
        events().unsubscribe(Topic::Status, listener);
    }
    void subscribeEachRow(IQmkTableListener* listener) override {
        events().subscribe(Topic::EachRow, listener);
    }
    void unsubscribeEachRow(IQmkTableListener* listener) override {
        events().unsubscribe(Topic::EachRow, listener);
    }

    QmkTableStatus getStatus() override { return status(); }
    void refresh() override { refreshThroughOwner(kType); }

    void forEachRow() override {
        const auto self = qmkShare(this);  // A listener may release the table.
        const CallbackScope scope;
        rows_.forEach();
    }

    Row* getRow(int index) override { return rowAt(index).detach(); }

    bool getNextRow(QmkTableIterator& iterator, IQmkRow*& row) override {
        row = rows_.next(iterator).detach();
        return row != nullptr;
    }

    bool findRow(const char* rowKey, IQmkRow*& row) override {
        row = rowKey ? rows_.find(rowKey).detach() : nullptr;
        return row != nullptr;
    }

    // The server's changes. Each runs its calculations and listeners before it returns, and does nothing once
    // the login has ended. Nobody else may hold a row that is given here.

    void insertOrReplaceRow(QmkRef<Row> row) {
        const ScopedLock guard(*lock());
        Row& incoming = *row;
        if (hasOwner()) rows_.insertOrReplace(incoming.key(), std::move(row), preparerOf(incoming));
    }

    /// Dropped when the key is not stored.
    void updateRow(QmkRef<Row> row) {
        const ScopedLock guard(*lock());
        Row& incoming = *row;
        if (hasOwner()) rows_.update(incoming.key(), std::move(row), preparerOf(incoming));
    }

    /// Removes the row that is stored under the key of `row`.
    void removeRow(const Row& row) {
        const ScopedLock guard(*lock());
        if (hasOwner()) rows_.erase(row.key());
    }

    /// For the rows that a calculation makes, which holds the table lock.
    void insertRow(const QmkRef<Row>& row) { rows_.insert(row->key(), row); }

    RowMap& rows() { return rows_; }

    /// A row is about to be stored, in place of the second one or of none. No reader can see it yet, so this
    /// is the moment to give it its computed values.
    Event<Row*, const Row*> arriving;

private:
    QmkRef<Row> rowAt(int index) const {
        return index < 0 ? nullptr : rows_.at(static_cast<std::size_t>(index));
    }

    auto preparerOf(Row& incoming) {
        return [this, &incoming](const Row* stored) {
            incoming.clearReaderRow();
            arriving.emit(&incoming, stored);
        };
    }

    RowMap rows_;
};

using OffersTable = TGenericTables<IQmkOffersTable, OfferRow>;
using AccountsTable = TGenericTables<IQmkAccountsTable, AccountRow>;
using OrdersTable = TGenericTables<IQmkOrdersTable, OrderRow>;
using TradesTable = TGenericTables<IQmkTradesTable, TradeRow>;
using ClosedTradesTable = TGenericTables<IQmkClosedTradesTable, ClosedTradeRow>;
using MessagesTable = TGenericTables<IQmkMessagesTable, MessageRow>;
using SummaryTable = TGenericTables<IQmkSummaryTable, SummariesRow>;

/// Connects what `owner` does about the rows of `table`: see `arriving` and the row map's events.
template <auto Arriving, auto Added, auto Updated, auto Removed, class Table, class Owner>
void connectRowHandlers(Table& table, ConnectionTracker& tracker, Owner* owner) {
    table.arriving.template connectFunction<Arriving>(tracker, owner);
    table.rows().inserted.template connectFunction<Added>(tracker, owner);
    table.rows().updated.template connectFunction<Updated>(tracker, owner);
    table.rows().removed.template connectFunction<Removed>(tracker, owner);
}

}  // namespace quillmark
