#include "protocols/NyrResponseReaderFactory.h"

#include "protocols/CommandReaders.h"
#include "protocols/LastOrderUpdateResponseReader.h"
#include "protocols/MarketDataSnapshotResponseReader.h"
#include "protocols/NyrMessageProcessor.h"
#include "protocols/NyrReplies.h"
#include "protocols/ReaderRow.h"

namespace quillmark {
namespace {

template <class Reader, class Data>
Reader* readTable(IQmkResponse* response, const CellMap<Data>& cells) {
    const Response* const reply = Response::from(response);
    if (!reply) return nullptr;
    auto reader = qmkMake<Reader>();
    parseTable(reply->getPayload(), cells, [&](Data&& data) {
        reader->addRow(qmkMake<typename Reader::Row>(std::move(data), /*readerRow=*/true));
    });
    return reader.detach();
}

template <class Reader>
Reader* readReply(IQmkResponse* response) {
    const Response* const reply = Response::from(response);
    return reply ? qmkMake<Reader>(reply->getPayload()).detach() : nullptr;
}

}  // namespace

IQmkTablesUpdatesReader* NyrResponseReaderFactory::createTablesUpdatesReader(IQmkResponse* response) {
    const Response* const update = Response::from(response);
    if (!update || !tablesManager()) return nullptr;
    auto reader = qmkMake<TablesUpdatesReader>();
    NyrMessageProcessor processor(*reader, tablesManager()->instruments(), *marker_);
    CResultSetTokenizer(update->getPayload()).tokenize(processor);
    return reader.detach();
}

IQmkMarketDataSnapshotResponseReader* NyrResponseReaderFactory::createMarketDataSnapshotReader(
    IQmkResponse* response) {
    const auto* const history = dynamic_cast<const MarketDataSnapshotResponse*>(response);
    if (!history || !tablesManager()) return nullptr;
    return qmkMake<MarketDataSnapshotResponseReader>(*history, tablesManager()->instruments()).detach();
}

bool NyrResponseReaderFactory::readOffers(Response& response, InstrumentsTable& instruments,
                                          OffersTableReader& reader) {
    const auto addOffer = [&](OfferData&& offer) {
        reader.addRow(createReaderRow<OfferRow>(std::move(offer), instruments));
    };
    if (response.getType() == QmkResponseType::OFFERS_TABLE) {
        parseTable(response.getPayload(), kOfferCells, addOffer);
    } else {
        OfferNyrMessageProcessor processor(addOffer);
        CResultSetTokenizer(response.getPayload()).tokenize(processor);
    }
    return true;
}

IQmkAccountsTableResponseReader* NyrResponseReaderFactory::createAccountsTableReader(IQmkResponse* response) {
    return readTable<AccountsTableReader>(response, kAccountCells);
}

IQmkOrdersTableResponseReader* NyrResponseReaderFactory::createOrdersTableReader(IQmkResponse* response) {
    return readTable<OrdersTableReader>(response, kOrderCells);
}

IQmkTradesTableResponseReader* NyrResponseReaderFactory::createTradesTableReader(IQmkResponse* response) {
    return readTable<TradesTableReader>(response, kTradeCells);
}

IQmkClosedTradesTableResponseReader* NyrResponseReaderFactory::createClosedTradesTableReader(
    IQmkResponse* response) {
    return readTable<ClosedTradesTableReader>(response, kClosedTradeCells);
}

IQmkMessagesTableResponseReader* NyrResponseReaderFactory::createMessagesTableReader(IQmkResponse* response) {
    return readTable<MessagesTableReader>(response, kMessageCells);
}

IQmkOrderResponseReader* NyrResponseReaderFactory::createOrderResponseReader(IQmkResponse* response) {
    return readReply<OrderResponseReader>(response);
}

IQmkLastOrderUpdateResponseReader* NyrResponseReaderFactory::createLastOrderUpdateResponseReader(
    IQmkResponse* response) {
    return readReply<LastOrderUpdateResponseReader>(response);
}

IQmkCommandResponseReader* NyrResponseReaderFactory::createCommandResponseReader(IQmkResponse* response) {
    return readReply<CommandResponseReader>(response);
}

IQmkSystemPropertiesReader* NyrResponseReaderFactory::createSystemPropertiesReader(IQmkResponse* response) {
    const Response* const reply = Response::from(response);
    return reply ? qmkMake<SystemProperties>(parseSystemProperties(reply->getPayload())).detach() : nullptr;
}

bool NyrResponseReaderFactory::processMarginRequirementsResponse(IQmkResponse* response) {
    Response* const reply = Response::from(response);
    if (!reply || reply->getType() != QmkResponseType::MARGIN_REQUIREMENTS || !tablesManager()) return false;
    parseAccountProperties(reply->getPayload(), tablesManager()->accountsProperties());
    return true;
}

bool NyrResponseReaderFactory::fillTable(IQmkResponse& response) {
    Response* const reply = Response::from(&response);
    return reply && tablesManager() && fillLiveTable(reply->getType(), reply->getPayload(), *tablesManager());
}

}  // namespace quillmark
