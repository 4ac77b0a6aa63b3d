#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wiremsg/FieldGroup.h"
#include "wiremsg/Object.h"
#include "wiremsg/TradingSessionDesc.h"

namespace wiremsg {

class IUserSession;

/// One change of a session's connection.
class ISessionStatus {
public:
    enum StatusCode {
        STATUSCODE_DISCONNECTED,
        STATUSCODE_LOGGEDIN,
        STATUSCODE_EXPIRED,
        STATUSCODE_SHUTDOWN,
        STATUSCODE_FORCED_RELOGIN,
        STATUSCODE_RELOGIN_FAILED,
    };
    enum MessageCode { MSGCODE_RECONNETING, MSGCODE_CONNECTED, MSGCODE_SESSNCLOSED };

    virtual StatusCode getStatusCode() const = 0;
    virtual MessageCode getMessageCode() const = 0;

protected:
    ~ISessionStatus() = default;
};

// Listeners are called on the session's delivery thread, in order, with no lock of the module held, and must
// not throw. `session` only tells which session it is: another thread may have freed it meanwhile.

class IUserMessageListener {
public:
    virtual ~IUserMessageListener() = default;
    virtual void onMessage(const IUserSession* session, const IFieldGroup& message) = 0;
};

class IUserSessionStatusListener {
public:
    virtual ~IUserSessionStatusListener() = default;
    virtual void onSessionStatus(const IUserSession* session, const ISessionStatus& status) = 0;
};

/// The client's end of one connection. Safe from any thread.
///
/// No operation calls a listener, and only freeing waits for one: it joins the session's delivery thread, and
/// so waits for a listener call that is under way on it. Do not free a session where that listener may wait
/// for the caller. A session may also be freed on its own delivery thread; the call under way then runs to
/// its end, with its listener kept alive, and the module joins the thread once it has ended.
class IUserSession : public IObject {
public:
    /// What `login` and `loginPriceFeed` return on success.
    static constexpr int kLoggedIn = 1;

    /// Reaches the server; false when it cannot.
    virtual bool connect() = 0;

    /// What the server told when it was reached.
    /// @{
    virtual std::optional<std::string> getServerProperty(std::string_view name) const = 0;
    virtual std::vector<TradingSessionDesc> getTradingSessionDescs() const = 0;
    /// @}

    virtual void selectTradingSession(const TradingSessionDesc& description) = 0;
    virtual TradingSessionDesc getTradingSessionDesc() const = 0;

    /// Adds option bits for the server to read.
    virtual void setOption(int option) = 0;

    /// Logs in to the selected trading session. `extra` holds login properties, separated by ";".
    virtual int login(std::string_view extra) = 0;

    /// Logs in to a price server on the strength of a trading login.
    virtual int loginPriceFeed(std::string_view sessionId, std::string_view subId, std::string_view traderId,
                               int flags) = 0;

    /// Why the server refused the login; it may be empty.
    virtual std::string getLoginError() const = 0;

    /// What the server granted at the last login or relogin.
    /// @{
    virtual std::string getSessionID() const = 0;
    virtual int getTraderID() const = 0;
    virtual int getTradingSystemType() const = 0;
    virtual std::optional<std::string> getLoginProperty(std::string_view name) const = 0;
    virtual std::optional<std::string> getLoginData(std::string_view code) const = 0;
    /// @}

    /// Messages that arrive while there is no message listener wait for the first one.
    /// @{
    virtual void subscribeMessageListener(std::shared_ptr<IUserMessageListener> listener) = 0;
    virtual void unsubscribeMessageListener(const IUserMessageListener* listener) = 0;
    virtual void subscribeStatusListener(std::shared_ptr<IUserSessionStatusListener> listener) = 0;
    virtual void unsubscribeStatusListener(const IUserSessionStatusListener* listener) = 0;
    /// @}

    virtual const IMessageFactory& getMessageFactory() const = 0;

    /// A text that no other request of this process gets. Free it with `freeRequestID` or `freePointer`.
    virtual char* createRequestID() = 0;
    virtual void freeRequestID(char* requestId) = 0;

    /// False when the message was not sent because the session is not logged in or its link is down.
    virtual bool send(const IFieldGroup& message) = 0;

    /// Tells the trading server that the price connection is gone for good.
    virtual void onPriceReloginFailed() = 0;

    /// With 1, makes the coming `close` a logout and not a mere loss of the link.
    virtual void prepareClose(int logout) = 0;

    /// Ends the connection and drops whatever has not been delivered. Freeing a session closes it too.
    virtual void close() = 0;
};

}  // namespace wiremsg
