#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

enum class QmkSessionStatusCode : std::int32_t {
    /// At first, and after a logout, a failed login or a lost session. Each login ends with exactly one.
    DISCONNECTED = 0,
    /// A login is under way. It has no time-out.
    CONNECTING = 1,
    /// Call `IQmkSession::setTradingSession` inside this very callback; a later call comes too late.
    TRADING_SESSION_REQUESTED = 2,
    /// The login is complete and requests may be sent.
    CONNECTED = 3,
    /// The trading connection dropped and is being restored.
    RECONNECTING = 4,
    /// A logout is under way; DISCONNECTED follows.
    DISCONNECTING = 5,
    /// The server ended the session; DISCONNECTED follows.
    SESSION_LOST = 6,
    /// The price connection dropped, and no request is sent meanwhile. If it cannot be restored the status
    /// stays as it is: log out and in again.
    PRICE_SESSION_RECONNECTING = 7,
};

/// Implemented by the application to follow a session's status.
///
/// The callbacks of one session run one at a time, in the order in which the statuses took effect, on a login
/// thread, a delivery thread or the thread that called `logout`. Inside them you may use the tables,
/// subscribe, unsubscribe, send, refresh, log out, release the session and, from DISCONNECTED, log in again.
/// A status that such a call causes is heard after the current one has reached every listener.
///
/// Do not wait here for a reply, for a later status or for a thread that is calling the session: this may be
/// the very thread that has to deliver it. Nor wait for a thread that is using the tables: after a `logout`
/// from a table callback they are still locked. An exception that leaves a callback is dropped.
class IQmkSessionStatus : public IAddRef {
public:
    virtual void onSessionStatusChanged(QmkSessionStatusCode status) = 0;

    /// The login failed; DISCONNECTED follows. `error` is valid during the call.
    virtual void onLoginFailed(const char* error) = 0;
};

/// One of the trading sessions that a server offers. It never changes.
class IQmkSessionDescriptor : public IAddRef {
public:
    /// What to pass to `IQmkSession::setTradingSession`.
    virtual const char* getID() = 0;
    /// A short name to show.
    virtual const char* getName() = 0;
    /// A longer text to show.
    virtual const char* getDescription() = 0;
    /// Whether logging in to it takes a PIN.
    virtual bool requiresPin() = 0;
};

/// The trading sessions of a login, in the server's order. It never changes.
class IQmkSessionDescriptorCollection : public IAddRef {
public:
    /// The number of trading sessions.
    virtual int size() = 0;
    /// The descriptor at `index`, which the caller releases; null when out of range.
    virtual IQmkSessionDescriptor* get(int index) = 0;
};
