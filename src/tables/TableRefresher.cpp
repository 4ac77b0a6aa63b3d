/*
 * Asks the session for fresh table contents and reports progress through table statuses. Every
 * request has a listener in `outstanding_` that leaves through `finish`, whether by an answer, a
 * failed send or the end of the login. The requests of one refresh share a `Refresh`, so a single
 * failure marks them all. Setting a status can run application code, so the state is tested again
 * after such steps.
 */
#include "tables/TableRefresher.h"

#include <algorithm>
#include <utility>

#include "common/Numbers.h"
#include "tables/TablesManager.h"

namespace quillmark {
namespace {

// An orders refresh leaves out the accounts of this kind.
constexpr int kSkippedAccountKind = 38;

}  // namespace

/// One call of `refresh`, which for orders is several requests.
struct TableRefresher::Refresh {
    QmkTableType type;
    // A copy of its own, so the refresh can still unsubscribe after `disconnect` has cleared the
    // manager's pointer.
    std::shared_ptr<ISessionLink> session;
    // Never goes back to false, so a later good answer cannot hide an earlier failure.
    bool failed = false;
};

/// Waits for the answer to one request.
class TableRefresher::ResponseListener final : public TThreadSafeAddRefImpl<IQmkResponseListener> {
public:
    ResponseListener(TableRefresher& owner, std::shared_ptr<Refresh> ownRefresh, const char* requestId)
        : refresh(std::move(ownRefresh)),
          owner_(owner),
          manager_(qmkShare(&owner.manager_)),
          pendingIds_(manager_->lock()) {
        pendingIds_.insert(requestId, "");
    }

    void onRequestCompleted(const char* requestId, IQmkResponse* response) override {
        // Erasing doubles as the test: an answer to another request, or a second answer to this
        // one, finds no pending id and goes no further.
        if (requestId && pendingIds_.erase(requestId)) owner_.onAnswer(*this, response);
    }

    void onRequestFailed(const char* requestId, const char* /*error*/) override {
        onRequestCompleted(requestId, nullptr);
    }

    void onTablesUpdates(IQmkResponse* /*response*/) override {}

    const std::shared_ptr<Refresh> refresh;

private:
    TableRefresher& owner_;
    const QmkRef<TablesManager> manager_;  // Keeps the owner and the tables alive for a late answer.
    TObservableHashMap<const char*> pendingIds_;
};

TableRefresher::TableRefresher(TablesManager& manager) : manager_(manager) {}

TableRefresher::~TableRefresher() = default;

void TableRefresher::refresh(QmkTableType type, const std::shared_ptr<ISessionLink>& session) {
    // The summary has no request of its own. Its status follows the trades, in `requestTable` and
    // `finish`.
    if (type == QmkTableType::SUMMARY) return;
    const auto refresh = std::make_shared<Refresh>(Refresh{type, session});
    setStatus(type, QmkTableStatus::REFRESHING);
    const auto factory = refresh->session->getRequestFactory();
    const bool requested = factory && (type == QmkTableType::ORDERS ? requestOrders(refresh, *factory)
                                                                    : requestTable(refresh, *factory));
    if (requested) return;
    // Matters when some order requests are already out. If the first account's request was sent
    // and the second could not be made, the first answer still ends in FAILED.
    refresh->failed = true;
    setStatus(type, QmkTableStatus::FAILED);
}

bool TableRefresher::requestTable(const std::shared_ptr<Refresh>& refresh, IQmkRequestFactory& factory) {
    const auto request = qmkAdopt(factory.createTableRefreshRequest(refresh->type));
    if (!request) return false;
    // Set only once a request exists, because `finish` is what takes the summary out of REFRESHING
    // again.
    if (refresh->type == QmkTableType::TRADES) setStatus(QmkTableType::SUMMARY, QmkTableStatus::REFRESHING);
    send(refresh, *request);
    return true;
}

// Sends one request per account. It returns false, which makes the refresh fail, if a request
// cannot be made or if no account is left to ask for.
bool TableRefresher::requestOrders(const std::shared_ptr<Refresh>& refresh, IQmkRequestFactory& factory) {
    bool anyRequested = false;
    QmkTableIterator cursor;
    while (const auto account = manager_.table<AccountsTable>()->rows().next(cursor)) {
        if (parseInt(account->data().accountKind) == kSkippedAccountKind) continue;
        const auto request = qmkAdopt(
            factory.createTableRefreshRequestByAccount(QmkTableType::ORDERS, account->getAccountID()));
        if (!request) return false;
        anyRequested = true;
        send(refresh, *request);
        // `send` has already finished a request as failed and set the status, so the other
        // accounts are not asked. The result is still true, which keeps `refresh` from setting
        // FAILED twice.
        if (refresh->failed) break;
    }
    return anyRequested;
}

void TableRefresher::send(const std::shared_ptr<Refresh>& refresh, IQmkRequest& request) {
    const auto listener = qmkMake<ResponseListener>(*this, refresh, request.getRequestID());
    // Listed before anything is sent, since `onAnswer` ignores a listener that is not in the list.
    outstanding_.push_back(listener);
    // Listen first: the reply can arrive before sendRequest returns.
    refresh->session->subscribeResponse(*listener);
    // A status listener may have ended the login since the refresh began.
    if (!manager_.isConnected() || !refresh->session->sendRequest(request)) finish(*listener, false);
}

void TableRefresher::onAnswer(ResponseListener& listener, IQmkResponse* reply) {
    const ScopedLock guard(*manager_.lock());
    // A late answer is dropped before `fillTable`, so it cannot change rows once its request has
    // been given up.
    if (isOutstanding(listener)) finish(listener, reply && listener.refresh->session->fillTable(*reply));
}

// Reads the front afresh each round, because `finish` erases entries and the callbacks it sets off
// may finish others.
void TableRefresher::failOutstanding() {
    while (!outstanding_.empty()) finish(*outstanding_.front(), false);
}

void TableRefresher::finish(ResponseListener& listener, bool succeeded) {
    // The list's reference goes with the erase, so this one keeps the listener and its `Refresh`
    // valid until the end. Erasing before any status is set also means that a nested call cannot
    // finish the same request twice.
    const auto held = qmkShare(&listener);
    if (std::erase(outstanding_, held) == 0) return;
    Refresh& refresh = *listener.refresh;
    refresh.session->unsubscribeResponse(listener);
    refresh.failed |= !succeeded;
    setStatus(refresh.type, refresh.failed ? QmkTableStatus::FAILED : QmkTableStatus::REFRESHED);
    if (refresh.type == QmkTableType::TRADES) {
        // Read back from the table after its listeners have run, so the summary takes the status
        // that the trades have now.
        setStatus(QmkTableType::SUMMARY, manager_.table<TradesTable>()->getStatus());
    }
}

bool TableRefresher::isOutstanding(const ResponseListener& listener) const {
    return std::any_of(outstanding_.begin(), outstanding_.end(),
                       [&](const auto& held) { return held.get() == &listener; });
}

void TableRefresher::setStatus(QmkTableType type, QmkTableStatus status) {
    manager_.withTable(type, [status](LiveTable& table) { table.setStatus(status); });
}

}  // namespace quillmark
