#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sim/Books.h"
#include "sim/Messages.h"
#include "wiremsg/Server.h"

namespace sim {

enum class Link { Trading, Price };

struct BrokerSettings {
    struct TradingSession {
        std::string id;
        std::optional<std::string> pin;
    };

    std::string user = "demo";
    std::string password = "demo";
    std::string version = "1.0.3";
    std::vector<TradingSession> tradingSessions{{"Main"}};
    std::string dialect = "NYR";
    std::string priceDialect = "NYR";
    int tradingSystemType = 20;
    /// Without them the client has to send its initial requests.
    bool deliversLoginData = true;
    /// Added to the system properties. EXT_PRICE_TERMINAL moves the ticks to a price link.
    wiremsg::Properties properties;
    /// Added to the three currency pairs, by offer ID.
    std::map<std::string, Offer> offers;

    // For tests. Each is called on the client's thread with no lock held, so it may wait or call the broker.
    std::function<bool(Link)> isReachable;
    /// A text refuses the login.
    std::function<std::optional<std::string>(Link, wiremsg::IPeer&, const wiremsg::LoginRequest&)>
        beforeLogin;
    /// True takes the request away from the broker.
    std::function<bool(const wiremsg::IFieldGroup&)> intercept;
    /// As a client closes its link, before the broker forgets it.
    std::function<void(Link)> beforeClose;
};

/// A broker inside the process, for the example, the tests and the benchmarks. Every client trades the same
/// account. Safe from any thread.
class Broker final : public wiremsg::IServer {
public:
    /// Makes a broker and registers it under `url`.
    static std::shared_ptr<Broker> start(const std::string& url, BrokerSettings settings = {});

    explicit Broker(BrokerSettings settings);

    void tick(const std::string& offerId, double bid, double ask);

    /// Sends any message to every client on that link.
    void push(Link link, const Message& message);

    /// The next command is rejected with this reason.
    void rejectNext(std::string reason);

    /// What is sent while a link is down is held, and follows when it is restored.
    void drop(Link link);
    void restore(Link link);
    /// Refuses every attempt to restore a link that is down.
    void refuseRelogin(Link link);
    void end(Link link, wiremsg::SessionEnd reason);

    void setProperty(const std::string& name, const std::string& value);
    Books books() const;
    /// How many connections are open.
    int connections(Link link) const;

private:
    struct Client {
        void send(const Message& message);

        std::shared_ptr<wiremsg::IPeer> peer;
        Link link;
        bool loggedIn = false;
        std::vector<Message> held;
    };

    std::optional<wiremsg::Greeting> onConnect(const std::shared_ptr<wiremsg::IPeer>& peer) override;
    wiremsg::LoginAnswer onLogin(const std::shared_ptr<wiremsg::IPeer>& peer,
                                 const wiremsg::LoginRequest& request) override;
    void onMessage(const std::shared_ptr<wiremsg::IPeer>& peer, const wiremsg::IFieldGroup& message) override;
    void onClose(const std::shared_ptr<wiremsg::IPeer>& peer, bool logout) override;

    template <class Action>
    void forEachClient(Link link, Action action);

    std::optional<std::string> refusalOf(const wiremsg::IPeer& peer,
                                         const wiremsg::LoginRequest& request) const;

    // These need mutex_ held.
    Client* findClient(const std::shared_ptr<wiremsg::IPeer>& peer);
    wiremsg::Grant grantFor(Link link) const;
    Message tickFor(Link link, const std::string& offerId) const;
    void answerCommand(Client& client, const wiremsg::IFieldGroup& command);
    void answerRtmp(Client& client, const std::string& xml);
    void answerHistory(Client& client, const wiremsg::IFieldGroup& request);

    const BrokerSettings settings_;

    mutable std::mutex mutex_;  // Guards everything below.
    Books books_;
    std::vector<Client> clients_;
    std::optional<std::string> nextRejection_;
};

}  // namespace sim
