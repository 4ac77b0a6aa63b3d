/*
 * Walks through what a response or the live tables offer and aborts, through require(), at the
 * first figure that is not finite or the first count that does not add up. The helpers skip a null
 * reader or row, so inspectResponse can try every reader without asking for the response's type.
 * Rows from all sources end in inspectRow, which chooses the cells to check by column type.
 */
#include "Inspection.h"

#include <cmath>

#include "Fuzzing.h"

namespace quillmark::fuzz {
namespace {

void inspectRow(const QmkRef<IQmkRow>& row) {
    if (!row) return;
    const auto columns = qmkAdopt(row->getColumns());
    for (int i = 0; i < columns->size(); ++i) {
        const auto column = qmkAdopt(columns->get(i));
        const void* const cell = row->getCell(i);
        require(cell, "a column has a cell:", column->getID());
        // DOUBLE and DATE cells both point to a double, so only they may be read through this
        // cast. An INTEGER cell points to an int, and reading it as a double would run past its
        // end.
        if (column->getType() == QmkTableColumnType::DOUBLE ||
            column->getType() == QmkTableColumnType::DATE) {
            require(std::isfinite(*static_cast<const double*>(cell)), "a figure is finite:", column->getID());
        }
    }
}

template <class Reader>
void inspectTable(const QmkRef<Reader>& reader) {
    for (int i = 0; reader && i < reader->size(); ++i) inspectRow(qmkAdopt<IQmkRow>(reader->getRow(i)));
}

void inspectUpdates(const QmkRef<IQmkTablesUpdatesReader>& reader) {
    if (!reader) return;
    require(std::isfinite(reader->getServerTime()), "the server time is finite");
    for (int i = 0; i < reader->size(); ++i) {
        // Every getter is asked at every index, whichever table the update concerns; a null row is
        // skipped by inspectRow. The list holds bare pointers that each carry a reference, so
        // every one must reach qmkAdopt or its row leaks.
        for (IQmkRow* row : std::initializer_list<IQmkRow*>{
                 reader->getOfferRow(i), reader->getAccountRow(i), reader->getOrderRow(i),
                 reader->getTradeRow(i), reader->getClosedTradeRow(i), reader->getMessageRow(i)}) {
            inspectRow(qmkAdopt(row));
        }
    }
}

void inspectHistory(const QmkRef<IQmkMarketDataSnapshotResponseReader>& bars) {
    // A null reader fails the condition at once, so a response without bars costs no round.
    for (int i = 0; bars && i < bars->size(); ++i) {
        for (const double figure : {bars->getDate(i), bars->getBidOpen(i), bars->getBidHigh(i),
                                    bars->getBidLow(i), bars->getBidClose(i), bars->getAskOpen(i),
                                    bars->getAskHigh(i), bars->getAskLow(i), bars->getAskClose(i)}) {
            require(std::isfinite(figure), "the figures of a bar are finite");
        }
    }
}

}  // namespace

void inspectResponse(IQmkResponseReaderFactory& readers, IQmkResponse* response) {
    inspectUpdates(qmkAdopt(readers.createTablesUpdatesReader(response)));
    inspectHistory(qmkAdopt(readers.createMarketDataSnapshotReader(response)));
    inspectTable(qmkAdopt(readers.createOffersTableReader(response)));
    inspectTable(qmkAdopt(readers.createAccountsTableReader(response)));
    inspectTable(qmkAdopt(readers.createOrdersTableReader(response)));
    inspectTable(qmkAdopt(readers.createTradesTableReader(response)));
    inspectTable(qmkAdopt(readers.createClosedTradesTableReader(response)));
    inspectTable(qmkAdopt(readers.createMessagesTableReader(response)));
    if (const auto last = qmkAdopt(readers.createLastOrderUpdateResponseReader(response))) {
        inspectRow(qmkAdopt<IQmkRow>(last->getOrder()));
    }
    const auto order = qmkAdopt(readers.createOrderResponseReader(response));
    const auto command = qmkAdopt(readers.createCommandResponseReader(response));
    // An implication written with "or": without an order reader, or with an unsuccessful order, it
    // holds at once and command is not touched.
    require(!order || !order->isSuccessful() || command->isSuccessful(), "a made order is a done command");
    const auto properties = qmkAdopt(readers.createSystemPropertiesReader(response));
    readers.processMarginRequirementsResponse(response);
}

void inspectLiveTables(IQmkTableManager& manager) {
    using enum QmkTableType;
    for (const QmkTableType type : {OFFERS, ACCOUNTS, ORDERS, TRADES, CLOSED_TRADES, MESSAGES, SUMMARY}) {
        const auto table = qmkAdopt(manager.getTable(type));
        int rows = 0;
        QmkTableIterator cursor;
        // Each call hands out a row with its own reference, which qmkAdopt releases after the
        // inspection. The count goes up once per row, so three rows leave it at 3.
        for (IQmkRow* row = nullptr; table->getNextRow(cursor, row); ++rows) inspectRow(qmkAdopt(row));
        // Comparable only if no update changes the table between the walk and size(), as when
        // messages are delivered on the calling thread.
        require(rows == table->size(), "a table has as many rows as it says");
    }
}

}  // namespace quillmark::fuzz
