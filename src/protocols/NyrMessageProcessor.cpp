#include "protocols/NyrMessageProcessor.h"

#include "protocols/ReaderRow.h"

namespace quillmark {

template <class Row>
ATableParser* NyrMessageProcessor::useTableParser(const CellMap<typename Row::Data>& cells) {
    using Data = typename Row::Data;
    return &parser_.emplace<TTableParser<Data>>(cells, [this](Data&& data) {
        reader_.addRow(createReaderRow<Row>(std::move(data), instruments_), kind_);
    });
}

ATableParser* NyrMessageProcessor::useInstrumentsParser() {
    return &parser_.emplace<UpdateInstrumentsParser>(marker_, [this](InstrumentRecord&& update) {
        reader_.addRow(createInstrumentUpdateRow(update, instruments_), kind_);
    });
}

ATableParser* NyrMessageProcessor::selectParser(std::size_t row, std::string_view table,
                                                std::string_view kind) {
    if (row == kHeaderRow) {
        reader_.setServerTime(parseDateCell(kind));  // The header has its time where a change has its kind.
        return nullptr;
    }
    kind_ = parseUpdateKind(kind);
    if (kind_ == QmkUpdateType::UNKNOWN) return nullptr;

    if (table == tableName::kOffers) return useTableParser<OfferRow>(kOfferCells);
    if (table == tableName::kAccounts) return useTableParser<AccountRow>(kAccountCells);
    if (table == tableName::kOrders) return useTableParser<OrderRow>(kOrderCells);
    if (table == tableName::kTrades) return useTableParser<TradeRow>(kTradeCells);
    if (table == tableName::kClosedTrades) return useTableParser<ClosedTradeRow>(kClosedTradeCells);
    if (table == tableName::kMessages) return useTableParser<MessageRow>(kDecodedMessageCells);
    if (table == tableName::kInstruments) return useInstrumentsParser();
    return nullptr;
}

}  // namespace quillmark
