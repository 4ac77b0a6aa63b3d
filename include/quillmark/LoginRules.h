#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/Columns.h"

class IQmkPermissionChecker;
class IQmkResponse;
class IQmkTradingSettingsProvider;

/// What the server delivered with the login. Safe from any thread; the caller releases every result.
class IQmkLoginRules : public IAddRef {
public:
    /// Whether the rows of `table` came with the login. Only offers and accounts can.
    virtual bool isTableLoadedByDefault(QmkTableType table) = 0;

    /// Those rows as a response for the table's reader, or null.
    virtual IQmkResponse* getTableRefreshResponse(QmkTableType table) = 0;

    /// The server's properties as a response for `createSystemPropertiesReader`, or null.
    virtual IQmkResponse* getSystemPropertiesResponse() = 0;

    /// What this login may do.
    virtual IQmkPermissionChecker* getPermissionChecker() = 0;

    /// The quantities, limits and margins that hold for this login.
    virtual IQmkTradingSettingsProvider* getTradingSettingsProvider() = 0;
};
