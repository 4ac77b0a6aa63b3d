#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/Columns.h"
#include "quillmark/Timeframes.h"
#include "quillmark/ValueMap.h"

/// A request that is ready for `IQmkSession::sendRequest`. Safe to read from any thread.
class IQmkRequest : public IAddRef {
public:
    /// The ID under which the answer arrives; never null.
    virtual const char* getRequestID() = 0;
    /// The number of requests in a batch or group; 0 for a single request.
    virtual int getChildrenCount() = 0;
    /// The child at `index`, which the caller releases; null when out of range.
    virtual IQmkRequest* getChildRequest(int index) = 0;
};

/// Makes the requests of one login. The caller releases every result. A request that cannot be made is null,
/// as is every request once the login has ended. Under the RTMP dialect only the offers refresh can be made.
///
/// Use `createRequestFromValueMap` and `getLastError` from one thread at a time: they share the error text.
/// The other operations are safe from any thread.
class IQmkRequestFactory : public IAddRef {
public:
    /// The time frames of price history.
    virtual IQmkTimeframeCollection* getTimeFrameCollection() = 0;

    /// Asks for up to `count` entries of the price history of `instrument`, such as "EUR/USD".
    virtual IQmkRequest* createMarketDataSnapshotRequest(const char* instrument, IQmkTimeframe* timeframe,
                                                         int count) = 0;

    /// Limits a price-history request, before it is sent, to a period; 0 leaves an end open.
    /// Does nothing for any other request.
    virtual void setMarketDataSnapshotRange(IQmkRequest* request, double from, double to,
                                            bool includeWeekends) = 0;

    /// Asks for the rows of a table; null for the summary.
    virtual IQmkRequest* createTableRefreshRequest(QmkTableType table) = 0;

    /// Asks for the orders, trades or closed trades of one account. For OFFERS it asks for the system
    /// properties of that account; for the other tables it is null.
    virtual IQmkRequest* createTableRefreshRequestByAccount(QmkTableType table, const char* accountID) = 0;

    /// Builds the command that `map` describes, or gives null and sets the last error. Two traps:
    /// - A "CM" or "C" order with NetQuantity "Y" must leave out TradeID and Amount. With all three it goes
    ///   out as an opening order, without the net flag.
    /// - "CreateOCO" marks only its direct children. A child that is a group itself joins no OCO group.
    virtual IQmkRequest* createRequestFromValueMap(IQmkValueMap* map) = 0;

    /// A new, empty value map.
    virtual IQmkValueMap* createValueMap() = 0;

    /// Why the last `createRequestFromValueMap` failed; valid until the next one. It is "" after a success,
    /// and also after some failures, so test the request and not this text.
    virtual const char* getLastError() = 0;
};
