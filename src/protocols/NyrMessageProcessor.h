#pragma once

#include <utility>
#include <variant>

#include "protocols/ChangeProcessor.h"
#include "protocols/InstrumentUpdates.h"
#include "protocols/TableCells.h"
#include "protocols/TablesUpdatesReader.h"

namespace quillmark {

/// Reads one update message into a reader. A row of an unknown table or kind is dropped.
/// Every tick comes this way, so only the parser of the current row is ever built.
class NyrMessageProcessor final : public AChangeProcessor {
public:
    NyrMessageProcessor(TablesUpdatesReader& reader, InstrumentsTable& instruments,
                        const UnchangedMarker& marker)
        : reader_(reader), instruments_(instruments), marker_(marker) {}

private:
    ATableParser* selectParser(std::size_t row, std::string_view table, std::string_view kind) override;

    template <class Row>
    ATableParser* useTableParser(const CellMap<typename Row::Data>& cells);
    ATableParser* useInstrumentsParser();

    TablesUpdatesReader& reader_;
    InstrumentsTable& instruments_;
    const UnchangedMarker& marker_;

    // Of the current row.
    QmkUpdateType kind_ = QmkUpdateType::UNKNOWN;
    std::variant<std::monostate, TTableParser<OfferData>, TTableParser<AccountData>, TTableParser<OrderData>,
                 TTableParser<TradeData>, TTableParser<ClosedTradeData>, TTableParser<MessageData>,
                 UpdateInstrumentsParser>
        parser_;
};

/// Reads the OFFER rows of one update message, whatever their kind.
class OfferNyrMessageProcessor final : public AChangeProcessor {
public:
    explicit OfferNyrMessageProcessor(TTableParser<OfferData>::Sink sink)
        : parser_(kOfferCells, std::move(sink)) {}

private:
    ATableParser* selectParser(std::size_t row, std::string_view table, std::string_view /*kind*/) override {
        return row != kHeaderRow && table == tableName::kOffers ? &parser_ : nullptr;
    }

    TTableParser<OfferData> parser_;
};

}  // namespace quillmark
