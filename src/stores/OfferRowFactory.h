#pragma once

#include "rows/OfferRow.h"
#include "stores/InstrumentsTable.h"

namespace quillmark {

/// Makes every offer row, by joining the server's prices with the instrument of the same offer ID.
class OfferRowFactory {
public:
    /// The maker keeps `instruments` alive for as long as it uses the factory.
    explicit OfferRowFactory(InstrumentsTable& instruments) : instruments_(instruments) {}

    /// Null when the instrument is unknown.
    QmkRef<OfferRow> createRow(OfferData&& data, bool readerRow) const;

    /// The columns that `record` marks as unchanged are not valid in the row.
    static QmkRef<OfferRow> createRowForInstrument(OfferData&& data, bool readerRow,
                                                   const InstrumentRecord& record);

private:
    static void mergeInstrument(OfferData& data, const InstrumentRecord& record);

    InstrumentsTable& instruments_;
};

}  // namespace quillmark
