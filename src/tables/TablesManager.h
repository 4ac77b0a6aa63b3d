#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "quillmark/Tables.h"
#include "stores/AccountsPropertiesTable.h"
#include "stores/InstrumentsTable.h"
#include "tables/GenericTables.h"
#include "tables/ISessionLink.h"
#include "tables/PipCost.h"
#include "tables/TableRefresher.h"

namespace quillmark {

constexpr bool keepsTables(QmkTableManagerMode mode) {
    return mode == QmkTableManagerMode::TABLES || mode == QmkTableManagerMode::TABLES_WITH_READERS;
}

/// The stores and the seven live tables of one login. Safe from any thread, except where noted.
class TablesManager final : public TThreadSafeAddRefImpl<IQmkTableManager> {
public:
    TablesManager();
    ~TablesManager() override;

    IQmkTable* getTable(QmkTableType type) override;
    int getStatus() override { return 0; }

    /// Makes or drops the tables. Only before other threads know the manager.
    /// With tables, the manager and `session` keep each other alive until `disconnect`.
    void setMode(QmkTableManagerMode mode, std::shared_ptr<ISessionLink> session);
    QmkTableManagerMode getMode() const { return mode_; }

    /// The login has ended: outstanding refreshes fail, and the tables keep the rows that they have.
    /// It may be called from inside a table callback, and may be repeated.
    void disconnect();

    /// Takes the texts of the server's properties BASE_CRNCY and BASE_UNIT_SIZE.
    void setAccountBase(std::string_view currency, std::string_view unitSize);

    InstrumentsTable& instruments() const { return *instruments_; }
    AccountsPropertiesTable& accountsProperties() const { return *accountsProperties_; }

    /// Null in mode NONE.
    template <class Table>
    Table* table() const {
        return std::get<QmkRef<Table>>(tables_).get();
    }

    /// Calls `action` with the table of that type, if there is one.
    template <class Action>
    void withTable(QmkTableType type, Action action) const {
        forEachTable([&](auto& table) {
            if (table.kType == type) action(table);
        });
    }

    /// The table lock.
    const QmkRef<ThreadLock>& lock() const { return lock_; }

    /// Whether it has tables and their login still lasts. The caller holds the table lock.
    bool isConnected() const { return session_ != nullptr; }

    /// The caller holds the table lock and a reference to the manager.
    void refresh(QmkTableType type) { refresher_.refresh(type, session_); }

private:
    class TablesUpdatesListener;
    struct Calculations;

    template <class Action>
    void forEachTable(Action action) const {
        std::apply([&](const auto&... table) { ((table ? action(*table) : void()), ...); }, tables_);
    }

    void createTables();
    void dropTables();
    void applyTablesUpdates(IQmkResponse& response);

    const QmkRef<ThreadLock> lock_ = ThreadLock::attach();
    const QmkRef<InstrumentsTable> instruments_ = qmkMake<InstrumentsTable>(lock_);
    const QmkRef<AccountsPropertiesTable> accountsProperties_ = qmkMake<AccountsPropertiesTable>();

    // Written by setMode alone.
    QmkTableManagerMode mode_ = QmkTableManagerMode::NONE;
    std::tuple<QmkRef<AccountsTable>, QmkRef<OffersTable>, QmkRef<OrdersTable>, QmkRef<TradesTable>,
               QmkRef<ClosedTradesTable>, QmkRef<MessagesTable>, QmkRef<SummaryTable>>
        tables_;

    // Guarded by lock_.
    AccountBase accountBase_;
    std::unique_ptr<Calculations> calculations_;
    TableRefresher refresher_{*this};
    std::shared_ptr<ISessionLink> session_;
    QmkRef<IQmkResponseListener> updatesListener_;
};

}  // namespace quillmark
