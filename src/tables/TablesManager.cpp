/*
 * Makes, feeds and drops the live tables of a login. `setMode` builds the tables, then the
 * calculations that work on them, and then subscribes a listener whose updates are applied row by
 * row under the table lock. `disconnect` lets go of the session but leaves the rows, while mode
 * NONE and the destructor drop the tables too. The listener refers to the manager and the manager
 * holds the session, a cycle that `disconnect` breaks.
 */
#include "tables/TablesManager.h"

#include <utility>

#include "common/CallbackScope.h"
#include "common/Numbers.h"
#include "requests/Response.h"
#include "tables/AccountCalculations.h"
#include "tables/OfferCalculations.h"
#include "tables/OrderCalculations.h"
#include "tables/TradeCalculations.h"

namespace quillmark {
namespace {

/// Passes the changes of a table whose rows need no calculation straight on to its listeners.
template <class Table>
void forwardRowEvents(Table& table) {
    using Events = TableListenerEvents;
    auto& rows = table.rows();
    rows.inserted.template connectFunction<&Events::onRowAdded>(rows.tracker, &table.events());
    // The handler is typed by the table's row, because it compares columns and stays silent if
    // none differ.
    rows.updated.template connectFunction<&Events::onRowUpdated<typename Table::Row>>(rows.tracker,
                                                                                      &table.events());
    rows.removed.template connectFunction<&Events::onRowRemoved>(rows.tracker, &table.events());
}

template <class Table>
void applyUpdate(Table* table, QmkUpdateType kind, IQmkRow* readerRow) {
    // Takes over the reader's reference, so each return below releases it. The cast relies on the
    // caller pairing every table with the getter for its own row type.
    auto row = qmkAdopt(static_cast<typename Table::Row*>(readerRow));
    if (!row) return;
    switch (kind) {
        case QmkUpdateType::INSERT: return table->insertOrReplaceRow(std::move(row));
        case QmkUpdateType::UPDATE: return table->updateRow(std::move(row));
        case QmkUpdateType::DELETE: return table->removeRow(*row);
        case QmkUpdateType::UNKNOWN: return;
    }
}

}  // namespace

class TablesManager::TablesUpdatesListener final : public TThreadSafeAddRefImpl<IQmkResponseListener> {
public:
    explicit TablesUpdatesListener(TablesManager& manager) : manager_(qmkShare(&manager)) {}

    void onRequestCompleted(const char* /*requestId*/, IQmkResponse* /*response*/) override {}
    void onRequestFailed(const char* /*requestId*/, const char* /*error*/) override {}
    void onTablesUpdates(IQmkResponse* response) override { manager_->applyTablesUpdates(*response); }

private:
    const QmkRef<TablesManager> manager_;  // A table listener may end the login in the middle of an update.
};

/// Each member refers only to those above it.
struct TablesManager::Calculations {
    explicit Calculations(TablesManager& manager)
        : books(*manager.table<SummaryTable>(), manager.instruments()),
          orderLinks(*manager.table<TradesTable>()),
          accounts(*manager.table<AccountsTable>()),
          offers(*manager.table<OffersTable>(), books, manager.instruments(), manager.accountBase_),
          orders(*manager.table<OrdersTable>(), books, orderLinks),
          trades(*manager.table<TradesTable>(), books, accounts, orderLinks) {}

    // C++ builds these members in the order declared here, whatever the initializer list says, and
    // destroys them in reverse. Moving one above something it refers to would hand its constructor
    // an object that does not exist yet.
    OfferBooks books;
    OrderLinks orderLinks;
    AccountCalculations accounts;
    OfferCalculations offers;
    OrderCalculations orders;
    TradeCalculations trades;
};

TablesManager::TablesManager() = default;

TablesManager::~TablesManager() { dropTables(); }

// The caller receives a reference of its own and must release it. The result is null if there is
// no table of that type.
IQmkTable* TablesManager::getTable(QmkTableType type) {
    QmkRef<IQmkTable> found;
    withTable(type, [&](IQmkTable& table) { found = qmkShare(&table); });
    return found.detach();
}

void TablesManager::setMode(QmkTableManagerMode mode, std::shared_ptr<ISessionLink> session) {
    // `disconnect` and `dropTables` take this lock again on the same thread, so it has to be
    // re-entrant.
    const ScopedLock guard(*lock_);
    mode_ = mode;
    if (mode == QmkTableManagerMode::NONE) {
        // Comes before the tables go, because failing the outstanding refreshes sets statuses on
        // them.
        disconnect();
        dropTables();
    } else if (keepsTables(mode) && !calculations_) {
        // While the calculations exist, another call changes the mode alone and does not take the
        // new `session`.
        createTables();
        session_ = std::move(session);
        updatesListener_ = qmkMake<TablesUpdatesListener>(*this);
        session_->subscribeResponseFirst(*updatesListener_);
    }
}

void TablesManager::createTables() {
    std::apply([this]<class... Table>(QmkRef<Table>&... table) { ((table = qmkMake<Table>(*this)), ...); },
               tables_);
    // The constructor dereferences the tables, so they must all be made by now.
    calculations_ = std::make_unique<Calculations>(*this);
    // Only these three forward directly. The accounts, offers, orders and trades tables are handed
    // to calculations of their own.
    forwardRowEvents(*table<ClosedTradesTable>());
    forwardRowEvents(*table<MessagesTable>());
    forwardRowEvents(*table<SummaryTable>());
}

void TablesManager::dropTables() {
    const ScopedLock guard(*lock_);
    // The calculations hold references into the tables, so they must go first.
    calculations_.reset();
    tables_ = {};
}

void TablesManager::disconnect() {
    // Declared before the guard, so it ends only after this function's hold on the lock has been
    // released.
    const CallbackScope scope;
    const ScopedLock guard(*lock_);
    // Cleared before any status is set, so that listeners already see `isConnected` as false, and
    // a repeated or nested call returns at the next line.
    const auto session = std::exchange(session_, nullptr);
    if (!session) return;
    // This listener holds a reference to the manager, so keeping it here keeps both alive while
    // `failOutstanding` calls the application.
    const auto listener = std::exchange(updatesListener_, nullptr);
    session->unsubscribeResponse(*listener);
    forEachTable([](LiveTable& table) { table.forgetOwner(); });
    refresher_.failOutstanding();
}

void TablesManager::setAccountBase(std::string_view currency, std::string_view unitSize) {
    const ScopedLock guard(*lock_);
    accountBase_ = {std::string(currency), parseInt(unitSize)};
}

void TablesManager::applyTablesUpdates(IQmkResponse& response) {
    const ScopedLock guard(*lock_);
    // Tested under the lock that applies it: the link that replaced its own may have been applied already.
    if (const Response* const own = Response::from(&response); own && !own->comesFromHeldLink()) return;
    // After `disconnect` there is no session, so an update that arrives late is ignored.
    const auto reader = session_ ? session_->readUpdates(response) : nullptr;
    if (!reader) return;
    // A time of 0 is not passed on. This stands ahead of the rows because a table listener called
    // from the loop may end the login and leave `session_` null.
    if (const double time = reader->getServerTime(); time != 0) session_->setServerTime(response, time);

    // The loop needs only the reader and the tables, so it can run to its end even if the login
    // ends on the way.
    for (int i = 0; i < reader->size(); ++i) {
        const QmkUpdateType kind = reader->getUpdateType(i);
        switch (reader->getUpdateTable(i)) {
            using enum QmkTableType;
            case OFFERS: applyUpdate(table<OffersTable>(), kind, reader->getOfferRow(i)); break;
            case ACCOUNTS: applyUpdate(table<AccountsTable>(), kind, reader->getAccountRow(i)); break;
            case ORDERS: applyUpdate(table<OrdersTable>(), kind, reader->getOrderRow(i)); break;
            case TRADES: applyUpdate(table<TradesTable>(), kind, reader->getTradeRow(i)); break;
            case CLOSED_TRADES:
                applyUpdate(table<ClosedTradesTable>(), kind, reader->getClosedTradeRow(i));
                break;
            case MESSAGES: applyUpdate(table<MessagesTable>(), kind, reader->getMessageRow(i)); break;
            // SUMMARY has no case of its own, so an update for it is skipped.
            default: break;
        }
    }
}

}  // namespace quillmark
