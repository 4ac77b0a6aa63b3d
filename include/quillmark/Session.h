#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/SessionStatus.h"
#include "quillmark/Tables.h"

class IQmkLoginRules;
class IQmkRequest;
class IQmkRequestFactory;
class IQmkResponseListener;
class IQmkResponseReaderFactory;
class IQmkTimeConverter;

/// The application's handle on one login at a time. Every operation is safe from any thread. A call made in
/// the wrong status, or with a null object, is ignored or answers null.
///
/// Releasing the last reference ends the login without announcing it. Outside a callback, that release waits
/// for callbacks that are still running (up to 30 seconds; for a table callback without a limit), so do not
/// hold a lock that they take. Until it returns they may call the session, but not add a reference to it.
/// It joins the session's threads: once it returns, none of them is running, unless a callback outlasted it.
/// Inside a callback it waits only for a table callback: a message that is being delivered, on this thread or
/// another, may still reach the response listeners afterwards, and they must not call the session then. The
/// threads that it cannot wait for end by themselves, and the library joins them later.
class IQmkSession : public IAddRef {
public:
    /// The rules of the current login, which the caller releases. Null when not logged in, and after a login
    /// whose server did not deliver complete login data.
    virtual IQmkLoginRules* getLoginRules() = 0;

    /// Starts a login and returns at once; only while DISCONNECTED. A null text counts as empty.
    virtual void login(const char* user, const char* password, const char* url, const char* connection) = 0;

    /// Ends the login, announcing DISCONNECTING and DISCONNECTED on the calling thread. Ignored until the
    /// server has accepted the credentials. It waits for a table or status callback that is running on
    /// another thread; a response callback that is already under way may finish after it returns.
    virtual void logout() = 0;

    /// Adds `listener`, unless it is subscribed already, and takes a reference to it.
    virtual void subscribeSessionStatus(IQmkSessionStatus* listener) = 0;

    /// Removes `listener` and releases it. Outside a callback, it waits for a running status callback.
    virtual void unsubscribeSessionStatus(IQmkSessionStatus* listener) = 0;

    /// The trading sessions that the server offered this login, which the caller releases; or null.
    virtual IQmkSessionDescriptorCollection* getTradingSessionDescriptors() = 0;

    /// Answers TRADING_SESSION_REQUESTED, from inside that callback. A PIN must not contain ";".
    virtual void setTradingSession(const char* sessionId, const char* pin) = 0;

    /// Appends `listener` and takes a reference to it. A listener subscribed twice is called twice.
    virtual void subscribeResponse(IQmkResponseListener* listener) = 0;

    /// Removes one subscription of `listener` and releases it. A message that is already being delivered may
    /// still reach the listener, which is kept alive for that call.
    virtual void unsubscribeResponse(IQmkResponseListener* listener) = 0;

    /// The request factory, which the caller releases; null unless CONNECTED or PRICE_SESSION_RECONNECTING.
    virtual IQmkRequestFactory* getRequestFactory() = 0;

    /// The reader factory, which the caller releases; null unless CONNECTED.
    virtual IQmkResponseReaderFactory* getResponseReaderFactory() = 0;

    /// Sends `request`; only while CONNECTED. The answer reaches the response listeners under the request's
    /// ID, possibly before this call returns. A request with children is answered only under the IDs of its
    /// leaves. There is no time-out: a request stays pending until it is answered or the login ends.
    virtual void sendRequest(IQmkRequest* request) = 0;

    /// The session's time converter, which the caller releases.
    virtual IQmkTimeConverter* getTimeConverter() = 0;

    /// For the next login: 0, the default, receives prices; 1 asks for none and skips the price server.
    virtual void setPriceUpdateMode(int mode) = 0;

    /// The mode last set.
    virtual int getPriceUpdateMode() = 0;

    /// The time of the latest update message; 0 before the first, and after one whose time was malformed.
    virtual double getServerTime() = 0;

    /// Writes the address of an account report into `buffer` and returns its length. With a null `buffer` it
    /// returns the size needed. A date of 0 leaves that end of the period open; `account`, the texts and the
    /// code page `cp` (0 for none) are optional.
    /// Returns -1 without permission or report address, -2 if `size` is too small, -3 when not logged in.
    virtual int getReportURL(char* buffer, int size, IQmkAccountRow* account, double from, double to,
                             const char* format, const char* reportName, const char* language, int cp) = 0;

    /// The live tables of the current login, which the caller releases; null in mode NONE or when not logged
    /// in. Each login has a new manager. It has no tables if the server did not deliver complete login data.
    virtual IQmkTableManager* getTableManager() = 0;

    /// Chooses whether later logins keep live tables; only while DISCONNECTED.
    virtual void useTableManager(QmkTableManagerMode mode) = 0;
};
