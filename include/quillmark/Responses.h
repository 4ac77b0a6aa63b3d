#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

/// What a response holds, and so which reader of `IQmkResponseReaderFactory` reads it.
enum class QmkResponseType : std::int32_t {
    UNKNOWN = -1,
    TABLES_UPDATES = 0,
    MARKET_DATA_SNAPSHOT = 1,
    ACCOUNTS_TABLE = 2,
    OFFERS_TABLE = 3,
    ORDERS_TABLE = 4,
    TRADES_TABLE = 5,
    CLOSED_TRADES_TABLE = 6,
    MESSAGES_TABLE = 7,
    CREATE_ORDER = 8,
    SYSTEM_PROPERTIES = 9,
    COMMAND = 10,
    MARGIN_REQUIREMENTS = 11,
    LAST_ORDER_UPDATE = 12,
};

/// A reply or an update from the server. It never changes, and several threads may read it at once.
class IQmkResponse : public IAddRef {
public:
    /// What it holds.
    virtual QmkResponseType getType() = 0;
    /// The ID of the request that it answers; "" for an update.
    virtual const char* getRequestID() = 0;
};

/// Implemented by the application to receive replies and updates.
///
/// Called on a delivery thread with no library lock held. The trading and the price connection each have one,
/// so two calls can overlap. Inside a callback you may use the tables, subscribe, unsubscribe, send, refresh,
/// log out and release the session, but not wait for another message. The arguments are valid during the
/// call; add a reference to keep a response. An exception that leaves a callback is dropped.
class IQmkResponseListener : public IAddRef {
public:
    /// A request succeeded. The requests that `IQmkTable::refresh` sends are reported too.
    virtual void onRequestCompleted(const char* requestId, IQmkResponse* response) = 0;

    /// A request was rejected or failed. `error` may be empty.
    virtual void onRequestFailed(const char* requestId, const char* error) = 0;

    /// The server pushed changes. The live tables and the server time already show them.
    virtual void onTablesUpdates(IQmkResponse* response) = 0;
};
