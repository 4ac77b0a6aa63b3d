/*
 * Keeps the open profit of an account as a running sum and derives the computed columns of its row
 * from it. A profit change enters through `movePL` and, while a row is stored, travels through
 * that row's `recalcEvent` to `recalculateAccount`. The table's row events move this connection
 * from row to row.
 */
#include "tables/AccountCalculations.h"

#include "tables/Figures.h"

namespace quillmark {

void AccountTotals::movePL(double oldValue, double newValue, bool notify) {
    if (row_) {
        // The handler that `setRow` connected adds the change to the sum; adding it here too would
        // count it twice.
        row_->recalcEvent->emit(notify, oldValue, newValue, row_);
    } else {
        grossPL_.replace(oldValue, newValue);
    }
}

void AccountTotals::setRow(AccountRow* row) {
    if (row_) row_->recalcEvent.reset();
    row_ = row;
    if (!row_) return;
    row_->recalcEvent.emplace(table_.lock())
        .connectFunction<&AccountTotals::recalculateAccount>(table_.rows().tracker, this);
}

void AccountTotals::storeTotals(AccountRow& row) const {
    const AccountData& account = row.data();
    storeFigure<&AccountData::grossPL>(row, grossPL_.value());
    // Each figure reads those stored before it, so the order matters: balance 1000, profit 50 and
    // used margin 200 give equity 1050, then usable margin 850.
    storeFigure<&AccountData::equity>(row, account.balance + account.grossPL);
    storeFigure<&AccountData::usableMargin>(row, account.equity - account.usedMargin);
    storeFigure<&AccountData::dayPL>(row, account.equity - account.m2mEquity - account.nonTradeEquity);
}

void AccountTotals::recalculateAccount(bool notify, double oldValue, double newValue, AccountRow* row) {
    grossPL_.replace(oldValue, newValue);
    storeTotals(*row);
    if (notify) table_.events().changed.emit(row->key().c_str(), row);
}

AccountCalculations::AccountCalculations(AccountsTable& table) : table_(table), tracker_(table.lock()) {
    using Self = AccountCalculations;
    connectRowHandlers<&Self::onAccountArriving, &Self::onAccountAdded, &Self::onAccountUpdated,
                       &Self::onAccountRemoved>(table, tracker_, this);
}

void AccountCalculations::onAccountArriving(AccountRow* row, const AccountRow* stored) {
    // A figure that comes out as no finite number is not stored, so the row needs the last one to
    // fall back on.
    if (stored) row->copyColumns(AccountRow::kComputedColumns, *stored);
    totalsOf(row->key()).storeTotals(*row);
}

void AccountCalculations::onAccountAdded(const char* key, AccountRow* row) {
    totalsOf(row->key()).setRow(row);
    table_.events().onRowAdded(key, row);
}

void AccountCalculations::onAccountUpdated(const char* key, AccountRow* row, AccountRow* old) {
    // Disconnects the old row while it is still alive, before listeners hear of the new one.
    totalsOf(row->key()).setRow(row);
    table_.events().onRowUpdated(key, row, old);
}

void AccountCalculations::onAccountRemoved(const char* key, AccountRow* row) {
    // Only the row is let go: the sum stays and follows later profit changes, ready for the
    // account's return.
    totalsOf(row->key()).setRow(nullptr);
    table_.events().onRowRemoved(key, row);
}

}  // namespace quillmark
