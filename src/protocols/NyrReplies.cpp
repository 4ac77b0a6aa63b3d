#include "protocols/NyrReplies.h"

#include <utility>

#include "common/Text.h"
#include "protocols/ReaderRow.h"
#include "protocols/TableCells.h"
#include "protocols/TableParser.h"

namespace quillmark {
namespace {

template <class Table, class Data>
bool fill(std::string_view text, const CellMap<Data>& cells, TablesManager& manager) {
    Table* const table = manager.table<Table>();
    if (!table) return false;
    parseTable(text, cells, [&](Data&& data) {
        auto row = createReaderRow<typename Table::Row>(std::move(data), manager.instruments());
        if (row) table->insertOrReplaceRow(std::move(row));
    });
    return true;
}

}  // namespace

SystemPropertiesData parseSystemProperties(std::string_view text) {
    SystemPropertiesData properties;
    takeUntil(text, '\n');
    while (text.find(';') != std::string_view::npos) {
        while (text.starts_with('\n')) text.remove_prefix(1);
        const std::string_view name = takeUntil(text, ';');
        properties.add(name, takeUntil(text, ';'));
    }
    return properties;
}

void parseAccountProperties(std::string_view text, AccountsPropertiesTable& margins) {
    parseTable(text, kAccountPropertiesCells, [&](AccountPropertiesData&& record) { margins.add(record); });
}

bool fillLiveTable(QmkResponseType type, std::string_view text, TablesManager& manager) {
    switch (type) {
        using enum QmkResponseType;
        case OFFERS_TABLE: return fill<OffersTable>(text, kOfferCells, manager);
        case ACCOUNTS_TABLE: return fill<AccountsTable>(text, kAccountCells, manager);
        case ORDERS_TABLE: return fill<OrdersTable>(text, kOrderCells, manager);
        case TRADES_TABLE: return fill<TradesTable>(text, kTradeCells, manager);
        case CLOSED_TRADES_TABLE: return fill<ClosedTradesTable>(text, kClosedTradeCells, manager);
        case MESSAGES_TABLE: return fill<MessagesTable>(text, kDecodedMessageCells, manager);
        default: return false;
    }
}

}  // namespace quillmark
