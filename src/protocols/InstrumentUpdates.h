#pragma once

#include <string>
#include <string_view>

#include "protocols/TableParser.h"
#include "protocols/UnchangedMarker.h"
#include "rows/OfferRow.h"
#include "stores/InstrumentsTable.h"

// An INSTRMT row of an update message is read twice: into an offer row for the readers and the live tables,
// and after that into the instruments store.

namespace quillmark {

/// Reads INSTRMT rows. A cell that holds a marker sets its bit of `unchangedMask` in place of its field.
class UpdateInstrumentsParser final : public TTableParser<InstrumentRecord> {
public:
    UpdateInstrumentsParser(const UnchangedMarker& marker, Sink sink);

    void onDataCell(std::size_t column, std::string_view text) override;

private:
    const std::string marker_;
};

/// An offer row in which only the instrument columns that `update` carries are valid. Null unless `update` is
/// meant for a stored instrument.
QmkRef<OfferRow> createInstrumentUpdateRow(const InstrumentRecord& update, InstrumentsTable& instruments);

/// Stores the INSTRMT rows of an update message. None removes an instrument: only an update is checked
/// against the stored one, and any other kind adds or replaces.
void applyInstrumentUpdates(std::string_view text, const UnchangedMarker& marker,
                            InstrumentsTable& instruments);

}  // namespace quillmark
