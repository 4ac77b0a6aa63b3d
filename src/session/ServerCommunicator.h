#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/JobList.h"
#include "common/LinkGate.h"
#include "protocols/IProtocolProvider.h"
#include "session/CMessageListener.h"
#include "session/LoginData.h"
#include "session/LoginRules.h"
#include "session/SessionContext.h"
#include "session/SessionDescriptors.h"
#include "trading/TradeDesk.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

using UserSessionPtr = std::shared_ptr<wiremsg::IUserSession>;

/// The status machine of one login, from CONNECTING to its one DISCONNECTED. Each login gets a new one, so
/// nothing is left over for the next, and whatever comes late finds an ended login. Safe from any thread.
///
/// The application, both login jobs and both delivery threads can be in here at once. Each step changes the
/// state and posts its status under one lock; filling tables, closing connections and announcing happen
/// outside it. Whoever calls an operation keeps the object alive, because any callback may release the
/// session.
class ServerCommunicator : public std::enable_shared_from_this<ServerCommunicator> {
public:
    /// Tells one price login from the ones that a reconnect has superseded.
    using PriceAttempt = unsigned;

    /// Posts CONNECTING.
    ServerCommunicator(std::shared_ptr<SessionContext> context, const LoginData& data,
                       QmkTableManagerMode mode);

    // For the session. (ServerCommunicator.cpp)

    QmkSessionStatusCode getStatus() const;
    void logout();
    /// Ends the login whatever its state.
    void abandon();
    /// The price logins' jobs that have not been joined, for the caller to stop.
    threading::JobList takePriceFeedLogins();
    void joinEndedPriceFeedLogins();
    bool sendRequest(IQmkRequest& request);
    void setTradingSession(TradingSessionChoice choice);

    /// Null when the login has none, or none in its present status.
    /// @{
    QmkRef<IQmkRequestFactory> getRequestFactory() const;
    QmkRef<IQmkResponseReaderFactory> getResponseReaderFactory() const;
    QmkRef<IQmkSessionDescriptorCollection> getDescriptors() const;
    QmkRef<IQmkLoginRules> getLoginRules() const;
    QmkRef<IQmkTableManager> getTableManager() const;
    QmkRef<TradeDesk> getTradeDesk() const;
    UserSessionPtr getTradingSession() const;
    /// @}

    const std::string& getConnectionName() const { return connection_; }

    // For the jobs and the initial replies. (ServerCommunicatorLogin.cpp)

    /// From now on the login closes `session` when it ends; false when it has ended or moved on already.
    /// @{
    bool adoptTradingSession(const UserSessionPtr& session);
    bool adoptPriceSession(PriceAttempt attempt, const UserSessionPtr& session);
    /// @}

    /// Offers the trading sessions and returns the one that was chosen.
    TradingSessionChoice setSessionDescriptors(const std::vector<wiremsg::TradingSessionDesc>& offered);

    void completeTradingLogin(const UserSessionPtr& session);
    void onInitDataReady(const QmkRef<TradeDesk>& desk, QmkRef<LoginRules> rules);
    void completePriceFeedLogin(PriceAttempt attempt, const UserSessionPtr& session);

    /// An empty `reason` is reported as a server that could not be reached.
    void onLoginFailed(const std::string& reason, std::optional<PriceAttempt> attempt = std::nullopt);

private:
    class CStatusListener;
    using Lock = std::unique_lock<std::mutex>;

    enum class LinkEvent { None, Dropped, Restored, ReloginFailed, Lost };

    struct Link {
        UserSessionPtr session;
        std::shared_ptr<LinkGate> gate;  // Made as the session is adopted.
        bool loggedIn = false;
        bool down = false;
        LinkEvent missed = LinkEvent::None;  // What happened while its job was still logging in.
    };

    /// Everything that the end of the login gives up.
    struct Holdings {
        Link trading;
        Link price;
        std::shared_ptr<CMessageListener> messageListener;
        std::shared_ptr<wiremsg::IUserMessageListener> initListener;
        QmkRef<CQmkSessionDescriptorCollection> descriptors;
        TradingSessionChoice choice;
        std::shared_ptr<IProtocolProvider> provider;
        QmkRef<TradeDesk> desk;
        QmkRef<LoginRules> rules;
        std::string priceTerminal;  // Empty when the prices come over the trading link.
    };

    // An operation that takes a Lock is entered with mutex_ held, and gives it up before it returns.
    // The others need mutex_ held throughout, unless they take it themselves.

    // ServerCommunicator.cpp
    void setStatus(QmkSessionStatusCode status);
    void announce(Lock lock);
    void end(Lock lock, StatusAnnouncer::News reason);
    void disconnect();
    /// Lets `link` go: what it delivers from now on is dropped.
    static void close(const Link& link);
    /// Hands the links that have been closed to the context.
    void retire(std::initializer_list<const Link*> links);

    // ServerCommunicatorLogin.cpp
    bool adopt(Link& link, const UserSessionPtr& session);
    void requestInitData(const UserSessionPtr& session, const std::shared_ptr<IProtocolProvider>& provider);
    void proceedWhenReady(Lock lock);
    void startPriceFeedLogin(Lock lock);
    void reportConnected(Lock lock);
    void listenToTradingSession();

    // ServerCommunicatorLinks.cpp: what the messaging module reports.
    std::shared_ptr<wiremsg::IUserSessionStatusListener> makeStatusListener(const Link& link);
    void onLinkEvent(const wiremsg::IUserSession* session, LinkEvent event);
    void onTradingEvent(Lock lock, LinkEvent event);
    void onPriceEvent(Lock lock, LinkEvent event);
    void handleTradingReconnect(Lock lock);

    const std::shared_ptr<SessionContext> context_;
    const std::string url_;
    const std::string connection_;
    const QmkTableManagerMode tableManagerMode_;

    mutable std::mutex mutex_;  // Guards everything below.
    QmkSessionStatusCode status_ = QmkSessionStatusCode::DISCONNECTED;
    bool ending_ = false;
    bool listening_ = false;  // The message listener is subscribed to the trading session.
    PriceAttempt priceAttempt_ = 0;
    threading::JobList priceJobs_;
    Holdings held_;
};

}  // namespace quillmark
