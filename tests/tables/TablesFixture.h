/*
 * Sets up a table manager on a fake session, with helpers to push rows and prices and to read back
 * what the tables hold and announce. Pushed changes run through the session into the manager's
 * tables, whose events reach one recorder per table and land in a shared journal. A test usually
 * empties the journal with heard() after its preparations, so that the next call returns only the
 * events of the step under test. The fixture holds its own references to the tables, so they can
 * be read after the manager is gone.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "stores/OfferRowFactory.h"
#include "tables/FakeSessionLink.h"
#include "tables/TablesManager.h"

namespace quillmark::test {

using Texts = std::vector<std::string>;

inline constexpr double kTolerance = 1e-6;

inline InstrumentRecord currencyPair(std::string offerID, std::string symbol, double pointSize = 0.0001) {
    return {.offerID = std::move(offerID),
            .symbol = std::move(symbol),
            .pointSize = pointSize,
            .instrumentType = 1,
            .contractMultiplier = 1};
}

/// Ten thousand of offer 1 on account A, so that a point is worth 1.
inline TradeData buy(std::string id, double openRate, int amount = 10000) {
    // Ten thousand are 10 units of 1000, and a point of one unit costs 0.0001 * 1000 = 0.1, hence
    // 10 * 0.1 = 1.
    return {.tradeID = std::move(id),
            .accountID = "A",
            .offerID = "1",
            .amount = amount,
            .buySell = "B",
            .openRate = openRate};
}

inline TradeData sell(std::string id, double openRate, int amount = 10000) {
    TradeData trade = buy(std::move(id), openRate, amount);
    trade.buySell = "S";
    return trade;
}

/// The names of the cells that are marked as changed.
inline Texts changedCells(IQmkRow& row) {
    Texts names;
    // The call hands over a reference, which qmkAdopt takes charge of and releases; the columns
    // below are handled alike.
    const auto columns = qmkAdopt(row.getColumns());
    for (int index = 0; index < columns->size(); ++index) {
        // The name is copied into the list before the adopted column is released at the end of the
        // statement.
        if (row.isCellChanged(index)) names.emplace_back(qmkAdopt(columns->get(index))->getID());
    }
    return names;
}

/// Writes down what it hears: "+trade T", "~account A", "-summary 1", "each trade T", "trade FAILED".
struct Recorder final : TThreadSafeAddRefImpl<IQmkTableListener> {
    // The journal is held by reference and has to outlive the recorder.
    Recorder(std::string tableName, Texts& journal) : table(std::move(tableName)), heard(journal) {}

    void onAdded(const char* key, IQmkRow* row) override { note("+" + table + " " + key, row); }
    void onChanged(const char* key, IQmkRow* row) override { note("~" + table + " " + key, row); }
    void onDeleted(const char* key, IQmkRow* row) override { note("-" + table + " " + key, row); }
    void onEachRow(const char* key, IQmkRow* row) override { note("each " + table + " " + key, row); }
    void onStatusChanged(QmkTableStatus status) override {
        // Indexed by the numeric value of the status, so the names have to follow the order of the
        // enum.
        constexpr const char* kNames[] = {" INITIAL", " REFRESHING", " REFRESHED", " FAILED"};
        note(table + kNames[static_cast<int>(status)], nullptr);
    }

    // The event is written down before the callback runs, so events that the callback sets off
    // come after it in the journal.
    void note(const std::string& event, IQmkRow* row) {
        heard.push_back(event);
        if (then) then(event, row);
    }

    std::string table;
    Texts& heard;
    std::function<void(const std::string&, IQmkRow*)> then;
};

/// The tables of a login in US dollars with a unit of 1000, which knows EUR/USD as offer 1. Every table is
/// watched.
class TablesFixture : public testing::Test {
protected:
    // Shared by the constructor and the destructor, so that the subscriptions and their removal
    // match.
    static constexpr QmkUpdateType kKinds[] = {QmkUpdateType::INSERT, QmkUpdateType::UPDATE,
                                               QmkUpdateType::DELETE};

    TablesFixture() {
        // The mode comes first because the tables fetched below exist only once it is set.
        manager->setMode(QmkTableManagerMode::TABLES, session);
        manager->setAccountBase("USD", "1000");
        manager->instruments().add(currencyPair("1", "EUR/USD"));
        // The names follow the numeric order of QmkTableType: the count of watches so far is used
        // as the type of the next table.
        for (const char* name : {"offer", "account", "order", "trade", "closed", "message", "summary"}) {
            auto watched = qmkAdopt(manager->getTable(static_cast<QmkTableType>(watches_.size())));
            auto recorder = qmkMake<Recorder>(name, journal_);
            // Looks at onEvent on each event, so a test can set or change it after the
            // subscriptions are made.
            recorder->then = [this](const std::string& event, IQmkRow* row) {
                if (onEvent) onEvent(event, row);
            };
            for (const QmkUpdateType kind : kKinds) watched->subscribeUpdate(kind, recorder.get());
            watched->subscribeStatus(recorder.get());
            watches_.emplace_back(std::move(watched), std::move(recorder));
        }
    }

    ~TablesFixture() override {
        for (const auto& [watched, recorder] : watches_) {
            for (const QmkUpdateType kind : kKinds) watched->unsubscribeUpdate(kind, recorder.get());
            watched->unsubscribeStatus(recorder.get());
        }
        // A test may have reset the manager itself. By now the recorders are unsubscribed, so this
        // disconnect adds nothing to the journal.
        if (manager) manager->disconnect();
    }

    template <class Row>
    static Change change(QmkUpdateType kind, typename Row::Data data) {
        return {kind, Row::Layout::kType, qmkMake<Row>(std::move(data), true)};
    }

    template <class Row>
    void put(typename Row::Data data) {
        // An insert with a key that is already stored replaces that row, and is then heard as a
        // change or, if nothing differs, not at all.
        session->push({change<Row>(QmkUpdateType::INSERT, std::move(data))});
    }

    template <class Row>
    void remove(const std::string& key) {
        // Only the key is filled in, as the first field of the row's data.
        session->push({change<Row>(QmkUpdateType::DELETE, {key})});
    }

    QmkRef<OfferRow> offerRow(const std::string& offerID, double bid, double ask) {
        // Built by the offer factory from the manager's instruments, so an instrument has to be
        // added before its first tick.
        return OfferRowFactory(manager->instruments())
            .createRow({.offerID = offerID, .rawBid = bid, .rawAsk = ask}, true);
    }

    void tick(const std::string& offerID, double bid, double ask) {
        session->push({{QmkUpdateType::INSERT, QmkTableType::OFFERS, offerRow(offerID, bid, ask)}});
    }

    IQmkTable& table(QmkTableType type) { return *watches_.at(static_cast<std::size_t>(type)).first; }

    /// The stored row, which has to exist.
    template <class Row>
    QmkRef<Row> row(const std::string& key) {
        IQmkRow* found = nullptr;
        // The static cast below relies on the row's layout naming its own table.
        if (!table(Row::Layout::kType).findRow(key.c_str(), found)) throw std::out_of_range("No row " + key);
        return qmkAdopt(static_cast<Row*>(found));
    }

    /// The events since the last call.
    Texts heard() { return std::exchange(journal_, {}); }

    const std::shared_ptr<FakeSessionLink> session = std::make_shared<FakeSessionLink>();
    QmkRef<TablesManager> manager = qmkMake<TablesManager>();

    /// Runs inside every callback.
    std::function<void(const std::string& event, IQmkRow* row)> onEvent;

private:
    // Declared before the watches and so destroyed after them, as the recorders refer to it.
    Texts journal_;
    std::vector<std::pair<QmkRef<IQmkTable>, QmkRef<Recorder>>> watches_;
};

}  // namespace quillmark::test
