#pragma once

#include <memory>
#include <utility>

#include "protocols/ResponseReaderFactory.h"
#include "protocols/UnchangedMarker.h"

namespace quillmark {

/// The reader factory of the table protocol.
class NyrResponseReaderFactory final : public ResponseReaderFactory {
public:
    explicit NyrResponseReaderFactory(std::shared_ptr<const UnchangedMarker> marker)
        : marker_(std::move(marker)) {}

    IQmkTablesUpdatesReader* createTablesUpdatesReader(IQmkResponse* response) override;
    IQmkMarketDataSnapshotResponseReader* createMarketDataSnapshotReader(IQmkResponse* response) override;
    IQmkAccountsTableResponseReader* createAccountsTableReader(IQmkResponse* response) override;
    IQmkOrdersTableResponseReader* createOrdersTableReader(IQmkResponse* response) override;
    IQmkTradesTableResponseReader* createTradesTableReader(IQmkResponse* response) override;
    IQmkClosedTradesTableResponseReader* createClosedTradesTableReader(IQmkResponse* response) override;
    IQmkMessagesTableResponseReader* createMessagesTableReader(IQmkResponse* response) override;
    IQmkOrderResponseReader* createOrderResponseReader(IQmkResponse* response) override;
    IQmkLastOrderUpdateResponseReader* createLastOrderUpdateResponseReader(IQmkResponse* response) override;
    IQmkCommandResponseReader* createCommandResponseReader(IQmkResponse* response) override;
    IQmkSystemPropertiesReader* createSystemPropertiesReader(IQmkResponse* response) override;
    bool processMarginRequirementsResponse(IQmkResponse* response) override;
    bool fillTable(IQmkResponse& response) override;

private:
    bool readOffers(Response& response, InstrumentsTable& instruments, OffersTableReader& reader) override;

    const std::shared_ptr<const UnchangedMarker> marker_;
};

}  // namespace quillmark
