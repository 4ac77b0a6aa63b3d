#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/Columns.h"
#include "quillmark/rows/OrderRow.h"

// A reader is complete when it is returned, never changes, and is safe from any thread.

/// The outcome of a command.
class IQmkCommandResponseReader : public IAddRef {
public:
    /// Whether the server carried the command out.
    virtual bool isSuccessful() = 0;
    /// The server's reason for a failure; "" when it gave none.
    virtual const char* getErrorDescription() = 0;
};

/// The outcome of creating an order.
class IQmkOrderResponseReader : public IAddRef {
public:
    /// Whether the order was created.
    virtual bool isSuccessful() = 0;
    /// The new order's ID; "" when there is none.
    virtual const char* getOrderID() = 0;
    /// The server's reason for a failure; "" when it gave none.
    virtual const char* getErrorDescription() = 0;
};

/// The answer to "GetLastOrderUpdate".
class IQmkLastOrderUpdateResponseReader : public IAddRef {
public:
    /// What last happened to the order; UNKNOWN when the reply does not say.
    virtual QmkUpdateType getUpdateType() = 0;
    /// The order, which the caller releases; null when the reply holds none.
    virtual IQmkOrderRow* getOrder() = 0;
};

/// Price history, oldest entry first. An index out of range gives 0.
class IQmkMarketDataSnapshotResponseReader : public IAddRef {
public:
    /// True for bars, false for ticks.
    virtual bool isBar() = 0;
    /// The number of entries.
    virtual int size() = 0;
    /// The entry's time, in UTC.
    virtual double getDate(int index) = 0;
    /// The bid of a tick; the same as `getBidClose`.
    virtual double getBid(int index) = 0;
    /// The ask of a tick; the same as `getAskClose`.
    virtual double getAsk(int index) = 0;

    /// The prices of a bar, with the instrument's adjustments added.
    /// @{
    virtual double getBidOpen(int index) = 0;
    virtual double getBidHigh(int index) = 0;
    virtual double getBidLow(int index) = 0;
    virtual double getBidClose(int index) = 0;
    virtual double getAskOpen(int index) = 0;
    virtual double getAskHigh(int index) = 0;
    virtual double getAskLow(int index) = 0;
    virtual double getAskClose(int index) = 0;
    /// @}

    /// The tick volume of a bar.
    virtual int getVolume(int index) = 0;
    /// The number that the server sent in field 9098 of the reply.
    virtual int getTag9098Value() = 0;
    /// The time that the server sent in field 9099 of the reply.
    virtual double getTag9099Time() = 0;
};

/// The server's properties, in the server's order.
class IQmkSystemPropertiesReader : public IAddRef {
public:
    /// The value of the first property with exactly this name, or null.
    virtual const char* findProperty(const char* name) = 0;
    /// The name of property `index`, with its value in `value`; both null when out of range.
    virtual const char* getProperty(int index, const char*& value) = 0;
    /// The number of properties.
    virtual int size() = 0;
};
