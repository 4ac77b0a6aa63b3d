/*
 * Stands in for the session below the tables, without a network or threads. The factory makes
 * refresh requests with readable IDs, sendRequest() records them, and a test then answers with
 * reply() or reject(), or delivers changes with push(). These call the listeners directly and
 * return once all have been called. A response carries its content with it: listeners hand it back
 * to readUpdates() or fillTable(), which take it from there.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/LinkGate.h"
#include "quillmark/Rows.h"
#include "requests/Response.h"
#include "tables/ISessionLink.h"

namespace quillmark::test {

/// One line of an update message.
struct Change {
    QmkUpdateType kind;
    QmkTableType table;
    QmkRef<IQmkRow> row;
};

// Serves a fixed list of changes by index; at() throws for an index outside it.
class FakeUpdates final : public TThreadSafeAddRefImpl<IQmkTablesUpdatesReader> {
public:
    FakeUpdates(std::vector<Change> changes, double time) : changes_(std::move(changes)), time_(time) {}

    double getServerTime() override { return time_; }
    int size() override { return static_cast<int>(changes_.size()); }
    QmkUpdateType getUpdateType(int index) override { return changes_.at(index).kind; }
    QmkTableType getUpdateTable(int index) override { return changes_.at(index).table; }
    IQmkOfferRow* getOfferRow(int index) override { return rowAt<IQmkOfferRow>(index); }
    IQmkAccountRow* getAccountRow(int index) override { return rowAt<IQmkAccountRow>(index); }
    IQmkOrderRow* getOrderRow(int index) override { return rowAt<IQmkOrderRow>(index); }
    IQmkTradeRow* getTradeRow(int index) override { return rowAt<IQmkTradeRow>(index); }
    IQmkClosedTradeRow* getClosedTradeRow(int index) override { return rowAt<IQmkClosedTradeRow>(index); }
    IQmkMessageRow* getMessageRow(int index) override { return rowAt<IQmkMessageRow>(index); }

private:
    template <class Row>
    Row* rowAt(int index) {
        // The getters hand out a reference that the caller must release: detach() gives up the
        // shared one without releasing it. The cast yields null for a row of another type than the
        // getter's.
        return qmkShare(dynamic_cast<Row*>(changes_.at(index).row.get())).detach();
    }

    std::vector<Change> changes_;
    double time_;
};

/// A message that carries what reading it gives.
struct FakeResponse final : Response {
    FakeResponse() : Response(QmkResponseType::UNKNOWN, "", "") {}

    QmkRef<IQmkTablesUpdatesReader> updates;
    std::function<bool()> fill;
};

struct FakeRequest final : TThreadSafeAddRefImpl<IQmkRequest> {
    explicit FakeRequest(std::string text) : id(std::move(text)) {}

    // The text belongs to the request, so the pointer is good only as long as the request lives.
    const char* getRequestID() override { return id.c_str(); }
    int getChildrenCount() override { return 0; }
    IQmkRequest* getChildRequest(int) override { return nullptr; }

    std::string id;
};

/// Its request IDs read "<serial> <table type>" or "<serial> <table type> <account>".
struct FakeRequestFactory final : TThreadSafeAddRefImpl<IQmkRequestFactory> {
    IQmkRequest* createTableRefreshRequest(QmkTableType table) override { return make(table, ""); }
    IQmkRequest* createTableRefreshRequestByAccount(QmkTableType table, const char* accountID) override {
        return make(table, std::string(" ") + accountID);
    }

    IQmkTimeframeCollection* getTimeFrameCollection() override { return nullptr; }
    IQmkRequest* createMarketDataSnapshotRequest(const char*, IQmkTimeframe*, int) override {
        return nullptr;
    }
    void setMarketDataSnapshotRange(IQmkRequest*, double, double, bool) override {}
    IQmkRequest* createRequestFromValueMap(IQmkValueMap*) override { return nullptr; }
    IQmkValueMap* createValueMap() override { return nullptr; }
    const char* getLastError() override { return ""; }

    // The serial counts from 1 across all tables: the third request, for table type 2 and account
    // A, reads "3 2 A". Creation fails with null once `made` equals `limit`, so a test that wants
    // the next request to fail sets `limit` to the current `made`; a smaller value would never be
    // met.
    IQmkRequest* make(QmkTableType table, const std::string& suffix) {
        if (made == limit) return nullptr;
        return new FakeRequest(std::to_string(++made) + " " + std::to_string(static_cast<int>(table)) +
                               suffix);
    }

    int made = 0;
    int limit = 1000;
};

/// A session that delivers on the calling thread, to a copy of its listener list.
struct FakeSessionLink final : ISessionLink {
    QmkRef<IQmkRequestFactory> getRequestFactory() override { return factory; }

    // The ID is recorded before onSend decides, so `sent` also lists the requests that were
    // refused.
    bool sendRequest(IQmkRequest& request) override {
        sent.emplace_back(request.getRequestID());
        return onSend(sent.back());
    }

    void subscribeResponse(IQmkResponseListener& listener) override {
        listeners.push_back(qmkShare(&listener));
    }
    // Goes before the listeners already there, and so hears each later message ahead of them.
    void subscribeResponseFirst(IQmkResponseListener& listener) override {
        listeners.insert(listeners.begin(), qmkShare(&listener));
    }
    // Ends every subscription of this listener, not just one, should it be in the list more than
    // once.
    void unsubscribeResponse(IQmkResponseListener& listener) override {
        std::erase(listeners, qmkShare(&listener));
    }

    QmkRef<IQmkTablesUpdatesReader> readUpdates(IQmkResponse& response) override {
        // The cast is unchecked, so only responses made by push() or reply(), or another
        // FakeResponse, may come here.
        return static_cast<FakeResponse&>(response).updates;
    }
    // `fill` must be set, as reply() does; an empty function would throw.
    bool fillTable(IQmkResponse& response) override { return static_cast<FakeResponse&>(response).fill(); }
    void setServerTime(IQmkResponse& /*update*/, double time) override { serverTime = time; }

    /// Delivers an update, from `origin` when there is one.
    void push(std::vector<Change> changes, double time = 0,
              std::shared_ptr<const LinkGate> origin = {}) const {
        const auto response = qmkMake<FakeResponse>();
        response->updates = qmkMake<FakeUpdates>(std::move(changes), time);
        response->setOrigin(std::move(origin));
        // The copy lets a listener subscribe or unsubscribe within its call without upsetting the
        // loop, and its references keep the listeners alive until the end. One that is
        // unsubscribed meanwhile still gets this message.
        for (const auto& listener : std::vector(listeners)) listener->onTablesUpdates(response.get());
    }

    // `fill` does not run here but when a listener passes the response to fillTable(), and its
    // result becomes that call's result.
    void reply(const std::string& id, std::function<bool()> fill) const {
        const auto response = qmkMake<FakeResponse>();
        response->fill = std::move(fill);
        for (const auto& listener : std::vector(listeners))
            listener->onRequestCompleted(id.c_str(), response.get());
    }

    void reject(const std::string& id) const {
        for (const auto& listener : std::vector(listeners)) listener->onRequestFailed(id.c_str(), "No");
    }

    QmkRef<FakeRequestFactory> factory = qmkMake<FakeRequestFactory>();
    // Accepts each request by default; a test replaces it to refuse some or to act at the moment
    // of sending.
    std::function<bool(const std::string&)> onSend = [](const std::string&) { return true; };
    std::vector<std::string> sent;
    std::vector<QmkRef<IQmkResponseListener>> listeners;
    double serverTime = 0;
};

}  // namespace quillmark::test
