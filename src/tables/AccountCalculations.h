#pragma once

#include <string>
#include <unordered_map>

#include "tables/GenericTables.h"
#include "tables/RunningSum.h"

namespace quillmark {

/// The profit of one account's open trades. It is kept whether or not the account's row is stored, so the
/// order in which they arrive does not matter. Guarded by the table lock.
class AccountTotals {
public:
    explicit AccountTotals(AccountsTable& table) : table_(table) {}
    ~AccountTotals() { setRow(nullptr); }
    AccountTotals(const AccountTotals&) = delete;
    AccountTotals& operator=(const AccountTotals&) = delete;

    /// The profit of one trade changed; from 0 for a new trade, to 0 for one that has gone.
    void movePL(double oldValue, double newValue, bool notify);

    /// The row now stored in the accounts table, or null.
    void setRow(AccountRow* row);

    void storeTotals(AccountRow& row) const;

private:
    void recalculateAccount(bool notify, double oldValue, double newValue, AccountRow* row);

    AccountsTable& table_;
    AccountRow* row_ = nullptr;
    RunningSum grossPL_;
};

/// Keeps the computed columns of the accounts table. Guarded by the table lock.
class AccountCalculations {
public:
    explicit AccountCalculations(AccountsTable& table);

    AccountTotals& totalsOf(const std::string& accountID) {
        return totals_.try_emplace(accountID, table_).first->second;
    }

private:
    void onAccountArriving(AccountRow* row, const AccountRow* stored);
    void onAccountAdded(const char* key, AccountRow* row);
    void onAccountUpdated(const char* key, AccountRow* row, AccountRow* old);
    void onAccountRemoved(const char* key, AccountRow* row);

    AccountsTable& table_;
    std::unordered_map<std::string, AccountTotals> totals_;
    ConnectionTracker tracker_;
};

}  // namespace quillmark
