#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/ReplyReaders.h"
#include "quillmark/Responses.h"
#include "quillmark/TableReaders.h"

/// Makes the typed reader for a response. Safe from any thread. The caller releases each reader.
///
/// The result is null for a response that is null or not the library's own. Except where noted, the
/// response's type is not checked, so choose the reader by `IQmkResponse::getType`. Under the RTMP dialect
/// only `createOffersTableReader` gives a reader.
class IQmkResponseReaderFactory : public IAddRef {
public:
    /// For TABLES_UPDATES.
    virtual IQmkTablesUpdatesReader* createTablesUpdatesReader(IQmkResponse* response) = 0;
    /// For MARKET_DATA_SNAPSHOT; null for any other type.
    virtual IQmkMarketDataSnapshotResponseReader* createMarketDataSnapshotReader(IQmkResponse* response) = 0;
    /// For OFFERS_TABLE, and for the prices in TABLES_UPDATES; null for any other type.
    virtual IQmkOffersTableResponseReader* createOffersTableReader(IQmkResponse* response) = 0;
    /// For ACCOUNTS_TABLE.
    virtual IQmkAccountsTableResponseReader* createAccountsTableReader(IQmkResponse* response) = 0;
    /// For ORDERS_TABLE.
    virtual IQmkOrdersTableResponseReader* createOrdersTableReader(IQmkResponse* response) = 0;
    /// For TRADES_TABLE.
    virtual IQmkTradesTableResponseReader* createTradesTableReader(IQmkResponse* response) = 0;
    /// For CLOSED_TRADES_TABLE.
    virtual IQmkClosedTradesTableResponseReader* createClosedTradesTableReader(IQmkResponse* response) = 0;
    /// For MESSAGES_TABLE. The texts stay as the server sent them, undecoded.
    virtual IQmkMessagesTableResponseReader* createMessagesTableReader(IQmkResponse* response) = 0;
    /// For CREATE_ORDER.
    virtual IQmkOrderResponseReader* createOrderResponseReader(IQmkResponse* response) = 0;
    /// For LAST_ORDER_UPDATE.
    virtual IQmkLastOrderUpdateResponseReader* createLastOrderUpdateResponseReader(
        IQmkResponse* response) = 0;
    /// For COMMAND.
    virtual IQmkCommandResponseReader* createCommandResponseReader(IQmkResponse* response) = 0;
    /// For SYSTEM_PROPERTIES.
    virtual IQmkSystemPropertiesReader* createSystemPropertiesReader(IQmkResponse* response) = 0;
    /// Makes the margins of a MARGIN_REQUIREMENTS reply the ones that the trading settings answer with.
    /// False, with nothing applied, for any other type.
    virtual bool processMarginRequirementsResponse(IQmkResponse* response) = 0;
};
