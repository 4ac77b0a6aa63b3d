#pragma once

#include "protocols/ResponseReaderFactory.h"

namespace quillmark {

/// The reader factory of the RTMP dialect, which reads nothing but offers.
class RTMPResponseReaderFactory final : public ResponseReaderFactory {
public:
    IQmkTablesUpdatesReader* createTablesUpdatesReader(IQmkResponse*) override { return nullptr; }
    IQmkMarketDataSnapshotResponseReader* createMarketDataSnapshotReader(IQmkResponse*) override {
        return nullptr;
    }
    IQmkAccountsTableResponseReader* createAccountsTableReader(IQmkResponse*) override { return nullptr; }
    IQmkOrdersTableResponseReader* createOrdersTableReader(IQmkResponse*) override { return nullptr; }
    IQmkTradesTableResponseReader* createTradesTableReader(IQmkResponse*) override { return nullptr; }
    IQmkClosedTradesTableResponseReader* createClosedTradesTableReader(IQmkResponse*) override {
        return nullptr;
    }
    IQmkMessagesTableResponseReader* createMessagesTableReader(IQmkResponse*) override { return nullptr; }
    IQmkOrderResponseReader* createOrderResponseReader(IQmkResponse*) override { return nullptr; }
    IQmkLastOrderUpdateResponseReader* createLastOrderUpdateResponseReader(IQmkResponse*) override {
        return nullptr;
    }
    IQmkCommandResponseReader* createCommandResponseReader(IQmkResponse*) override { return nullptr; }
    IQmkSystemPropertiesReader* createSystemPropertiesReader(IQmkResponse*) override { return nullptr; }
    bool processMarginRequirementsResponse(IQmkResponse*) override { return false; }
    bool fillTable(IQmkResponse&) override { return false; }

private:
    bool readOffers(Response& response, InstrumentsTable& instruments, OffersTableReader& reader) override;
};

}  // namespace quillmark
