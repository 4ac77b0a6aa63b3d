#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wiremsg/FieldGroup.h"
#include "wiremsg/Object.h"
#include "wiremsg/TradingSessionDesc.h"

namespace wiremsg {

using Properties = std::map<std::string, std::string, std::less<>>;

/// The settings of `ConnectionManagerEx`. The module itself acts only on `reloginAttempts` and logs nothing.
struct Settings {
    unsigned reconnectAttempts = 0;
    unsigned reloginAttempts = 0;
    int tcpTimeout = 0;
    std::string proxyHost;
    int proxyPort = 0;
    std::string proxyUser;
    std::string proxyPassword;
    std::string caInfo;
    int debug = 0;
    std::string debugLogFile;
};

/// What a client made its session with.
struct ClientInfo {
    std::string url;
    std::string connection;
    std::string service;
    std::string user;
    std::string password;
    std::string product;
    std::string productVersion;
    Settings settings;
};

/// What a server tells a client that has reached it.
struct Greeting {
    Properties properties;
    std::vector<TradingSessionDesc> tradingSessions;
};

/// The trading login that a price login rests on.
struct PriceTicket {
    std::string sessionId;
    std::string subId;
    std::string traderId;
    int flags = 0;
};

struct LoginRequest {
    TradingSessionDesc tradingSession;
    std::string extra;
    std::optional<PriceTicket> priceTicket;  ///< Set for a price login.
};

/// What a client gets with an accepted login.
struct Grant {
    std::string sessionId;
    int traderId = 0;
    int tradingSystemType = 0;
    Properties loginProperties;
    Properties loginData;  ///< Reply texts by command code.
};

struct LoginAnswer {
    std::optional<Grant> grant;  ///< Empty to refuse the login.
    std::string reason;
};

enum class SessionEnd { Expired, Shutdown, ForcedOff };

/// The server's end of one connection. Safe from any thread, and after the client has gone.
class IPeer {
public:
    virtual ~IPeer() = default;

    virtual const ClientInfo& getClientInfo() const = 0;
    /// The bits that the client has set with `IUserSession::setOption`.
    virtual int getOptions() const = 0;

    /// Queues a copy of `message` for the client; false, and nothing sent, unless the link is up.
    /// The link is up from the moment `IServer::onLogin` is called.
    virtual bool send(const IFieldGroup& message) = 0;

    /// Takes the link down. The client starts an attempt to log in again, which waits for your answer.
    virtual void dropLink() = 0;
    /// Answers the current attempt and brings the link back up.
    virtual void acceptRelogin(Grant grant) = 0;
    /// Answers the current attempt. The next one starts, unless the client has used up its attempts.
    virtual void refuseRelogin() = 0;

    /// Ends the session for good.
    virtual void end(SessionEnd reason) = 0;
};

/// A server. It is called on the client's threads, several at once, with no lock of the module held.
/// The client may hold locks of its own, so a call must not wait for the client to take a message.
class IServer {
public:
    virtual ~IServer() = default;

    /// Empty to be unreachable.
    virtual std::optional<Greeting> onConnect(const std::shared_ptr<IPeer>& peer) = 0;
    virtual LoginAnswer onLogin(const std::shared_ptr<IPeer>& peer, const LoginRequest& request) = 0;
    virtual void onMessage(const std::shared_ptr<IPeer>& peer, const IFieldGroup& message) = 0;

    /// An attempt to log in again has started. Answer it through `peer`, now or later.
    virtual void onRelogin(const std::shared_ptr<IPeer>& /*peer*/) {}
    /// The client of this trading connection has given its price connection up.
    virtual void onPriceReloginFailed(const std::shared_ptr<IPeer>& /*peer*/) {}
    /// The client has closed a connection that `onConnect` accepted. Another of its calls may still follow.
    virtual void onClose(const std::shared_ptr<IPeer>& /*peer*/, bool /*logout*/) {}
};

/// Makes `server` the one that `url` reaches, in place of any other.
WIREMSG_API void registerServer(const std::string& url, std::shared_ptr<IServer> server);

/// Makes `url` unreachable. Connections that exist keep their server alive.
WIREMSG_API void unregisterServer(const std::string& url);

}  // namespace wiremsg
