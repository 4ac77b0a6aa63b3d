/*
 * Applies instrument changes from update messages to the stored instruments, or turns a single
 * change into an offer row. An update may mark columns as unchanged; the parser records those
 * marks as bits in the record's mask instead of converting the text. Merging then fills the marked
 * fields from the stored record. Both paths drop a change that doesn't name its instrument.
 */
#include "protocols/InstrumentUpdates.h"

#include <optional>
#include <utility>

#include "protocols/ChangeProcessor.h"
#include "protocols/TableCells.h"
#include "stores/OfferRowFactory.h"

namespace quillmark {
namespace {

constexpr ColumnMask kQuoteColumns =
    OfferRow::kColumnsOf<&OfferData::quoteID, &OfferData::bid, &OfferData::ask, &OfferData::low,
                         &OfferData::high, &OfferData::volume, &OfferData::time, &OfferData::bidTradable,
                         &OfferData::askTradable>;

// An offer ID marked as unchanged leaves nothing to look the instrument up by.
bool namesAnInstrument(const InstrumentRecord& update) {
    return !(update.unchangedMask & unchanged::kOfferID);
}

// Without a stored record there is nothing to update. Otherwise column 23 must be marked as
// unchanged or equal the stored value.
bool isMeantFor(const InstrumentRecord& update, const InstrumentRecord* stored) {
    return stored && ((update.unchangedMask & unchanged::kColumn23) || update.column23 == stored->column23);
}

void fillUnchangedFields(InstrumentRecord& update, const InstrumentRecord& stored) {
    for (const auto& cell : kInstrumentCells) {
        // Cells with no bit of their own give 0 here and keep what the update brought.
        if (update.unchangedMask & cell.unchangedBit) cell.field.copy(stored, update);
    }
}

/// What the store keeps of an update of the given kind; nothing when it is not meant for `stored`.
std::optional<InstrumentRecord> merged(const InstrumentRecord& update, QmkUpdateType kind,
                                       const InstrumentRecord* stored) {
    // Only an UPDATE has to match the stored record; the other kinds go on even when nothing is
    // stored.
    if (kind == QmkUpdateType::UPDATE && !isMeantFor(update, stored)) return std::nullopt;
    // Works on a copy, because the merge may run again with another stored record and needs the
    // update's marks intact.
    InstrumentRecord record = update;
    if (stored) fillUnchangedFields(record, *stored);
    record.unchangedMask = 0;
    return record;
}

class UpdateInstrumentsParserSpecial final : public AChangeProcessor {
public:
    // The sink captures `this`, so the processor must stay where it was built while its parser is
    // in use.
    UpdateInstrumentsParserSpecial(const UnchangedMarker& marker, InstrumentsTable& instruments)
        : instruments_(instruments), parser_(marker, [this](InstrumentRecord&& update) { store(update); }) {}

private:
    ATableParser* selectParser(std::size_t /*row*/, std::string_view table, std::string_view kind) override {
        // Set before the row's columns are read, so that `store` sees the kind that belongs to its
        // record.
        kind_ = parseUpdateKind(kind);
        return table == tableName::kInstruments ? &parser_ : nullptr;
    }

    void store(const InstrumentRecord& update) {
        if (!namesAnInstrument(update)) return;
        // Made again from the newer record whenever the other link has changed the instrument meanwhile.
        instruments_.merge(update.offerID,
                           [&](const InstrumentRecord* stored) { return merged(update, kind_, stored); });
    }

    InstrumentsTable& instruments_;
    UpdateInstrumentsParser parser_;
    QmkUpdateType kind_ = QmkUpdateType::UNKNOWN;  // Of the current row.
};

}  // namespace

UpdateInstrumentsParser::UpdateInstrumentsParser(const UnchangedMarker& marker, Sink sink)
    : TTableParser(kInstrumentCells, std::move(sink)), marker_(marker.get()) {}

void UpdateInstrumentsParser::onDataCell(std::size_t column, std::string_view text) {
    // Tested before any conversion, since a marker read as a number or date would replace a good
    // value.
    if (text == UnchangedMarker::kStandard || text == marker_) {
        record().unchangedMask |= kInstrumentCells[column].unchangedBit;
    } else {
        TTableParser::onDataCell(column, text);
    }
}

QmkRef<OfferRow> createInstrumentUpdateRow(const InstrumentRecord& update, InstrumentsTable& instruments) {
    if (!namesAnInstrument(update)) return nullptr;
    // The temporary that `findRecord` returns lives until the end of this condition, so the raw
    // pointer holds for the whole check.
    if (!isMeantFor(update, instruments.findRecord(update.offerID).get())) return nullptr;
    auto row =
        OfferRowFactory::createRowForInstrument({.offerID = update.offerID}, /*readerRow=*/true, update);
    // The row is built from instrument data alone, so its quote columns must not count as filled.
    row->invalidate(kQuoteColumns);
    return row;
}

void applyInstrumentUpdates(std::string_view text, const UnchangedMarker& marker,
                            InstrumentsTable& instruments) {
    // Changes to other tables in the same text are skipped.
    UpdateInstrumentsParserSpecial processor(marker, instruments);
    CResultSetTokenizer(text).tokenize(processor);
}

}  // namespace quillmark
