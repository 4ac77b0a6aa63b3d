#pragma once

#include <gmock/gmock.h>
#include <quillmark/Quillmark2.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/Broker.h"
#include "support/Listeners.h"
#include "support/Waiting.h"

namespace quillmark::test {

inline constexpr const char* kBrokerUrl = "sim://test";

inline sim::BrokerSettings withPriceServer(sim::BrokerSettings settings = {}) {
    settings.properties["EXT_PRICE_TERMINAL"] = "Prices";
    return settings;
}

/// A market order of the simulated broker's account; it closes `tradeId` if one is given.
inline QmkRef<IQmkValueMap> marketOrder(IQmkRequestFactory& factory, const char* offerId, const char* buySell,
                                        int amount, const char* tradeId = nullptr) {
    auto map = qmkAdopt(factory.createValueMap());
    map->setString(QmkRequestParam::Command, "CreateOrder");
    map->setString(QmkRequestParam::OrderType, tradeId ? "CM" : "OM");
    map->setString(QmkRequestParam::AccountID, sim::kAccountId);
    map->setString(QmkRequestParam::OfferID, offerId);
    map->setString(QmkRequestParam::TradeID, tradeId);
    map->setString(QmkRequestParam::BuySell, buySell);
    map->setInt(QmkRequestParam::Amount, amount);
    return map;
}

/// A session with live tables, the simulated broker that it logs in to, and a record of what it hears.
class Client {
public:
    /// A reply, a failure or an update.
    struct Heard {
        std::string requestId;
        QmkRef<IQmkResponse> response;
        std::string error;
    };

    explicit Client(sim::BrokerSettings settings = {}) : broker(sim::Broker::start(kBrokerUrl, settings)) {
        const auto status = qmkMake<StatusCallbacks>();
        status->status = [this](QmkSessionStatusCode code) {
            if (onStatus) onStatus(code);
            statuses.add(nameOf(code));
        };
        status->loginFailed = [this](const char* error) { statuses.add(std::string("failed: ") + error); };
        const auto responses = qmkMake<ResponseCallbacks>();
        responses->completed = [this](const char* id, IQmkResponse* reply) {
            answers.add({id, qmkShare(reply)});
        };
        responses->failed = [this](const char* id, const char* error) { answers.add({id, nullptr, error}); };
        responses->updated = [this](IQmkResponse* update) { updates.add(qmkShare(update)); };
        session->subscribeSessionStatus(status.get());
        session->subscribeResponse(responses.get());
        session->useTableManager(QmkTableManagerMode::TABLES);
    }

    ~Client() {
        // The last release waits for running callbacks, which may still use `session`.
        if (session) session->release();
        static_cast<void>(session.detach());
        wiremsg::unregisterServer(kBrokerUrl);
    }

    void login(const char* password = "demo") { session->login("demo", password, kBrokerUrl, "Demo"); }

    /// Waits for the next statuses, and expects exactly these.
    void expectStatuses(const std::vector<std::string>& expected) {
        EXPECT_EQ(statuses.take(expected.size()), expected);
    }

    void connect() {
        login();
        expectStatuses({"CONNECTING", "CONNECTED"});
    }

    /// Sends what a factory has just made, and waits for the next answer.
    Heard ask(IQmkRequest* request) {
        session->sendRequest(qmkAdopt(request).get());
        return answers.take(1).at(0);
    }

    template <class Table = IQmkTable>
    QmkRef<Table> table(QmkTableType type) const {
        return qmkAdopt(static_cast<Table*>(qmkAdopt(session->getTableManager())->getTable(type)));
    }

    QmkRef<IQmkRequestFactory> requests() const { return qmkAdopt(session->getRequestFactory()); }
    QmkRef<IQmkResponseReaderFactory> readers() const {
        return qmkAdopt(session->getResponseReaderFactory());
    }

    Journal<std::string> statuses;
    Journal<Heard> answers;
    Journal<QmkRef<IQmkResponse>> updates;
    /// Runs inside each status callback, before the status is recorded. Set it while no login is under way.
    std::function<void(QmkSessionStatusCode)> onStatus;

    const std::shared_ptr<sim::Broker> broker;
    QmkRef<IQmkSession> session = qmkAdopt(CQmkTransport::createSession());
};

}  // namespace quillmark::test
