/*
 * Joins a server offer with the instrument of the same offer ID into one row. The data is moved
 * into a new row, completed from the record, and the columns that the record marks as unchanged
 * are then invalidated. One compile-time list of columns drives both the copying and the
 * invalidating, so the two cannot drift apart.
 */
#include "stores/OfferRowFactory.h"

#include <utility>

#include "common/Numbers.h"

namespace quillmark {
namespace {

// Anything smaller means that the server has no price on that side; an adjustment must not turn it into one.
constexpr double kSmallestPrice = 1e-11;

/// An offer column that shows a field of the instrument as it is.
template <auto OfferField, auto InstrumentField, unchanged::Bit Bit>
struct Shown {
    static void copy(OfferData& data, const InstrumentRecord& record) {
        data.*OfferField = record.*InstrumentField;
    }
    static ColumnMask missingIn(const InstrumentRecord& record) {
        return record.unchangedMask & Bit ? OfferRow::kColumnsOf<OfferField> : 0;
    }
};

// Copies column by column and ors the masks: a record with the symbol and precision bits set
// yields the columns of both. The list must not be empty, since an or-fold over nothing does not
// compile.
template <class... Columns>
struct ShownColumns {
    static void copy(OfferData& data, const InstrumentRecord& record) { (Columns::copy(data, record), ...); }
    static ColumnMask missingIn(const InstrumentRecord& record) { return (Columns::missingIn(record) | ...); }
};

using Record = InstrumentRecord;
using InstrumentColumns = ShownColumns<
    Shown<&OfferData::instrument, &Record::symbol, unchanged::kSymbol>,
    Shown<&OfferData::sellInterest, &Record::sellInterest, unchanged::kSellInterest>,
    Shown<&OfferData::buyInterest, &Record::buyInterest, unchanged::kBuyInterest>,
    Shown<&OfferData::contractCurrency, &Record::contractCurrency, unchanged::kContractCurrency>,
    Shown<&OfferData::digits, &Record::precision, unchanged::kPrecision>,
    Shown<&OfferData::pointSize, &Record::pointSize, unchanged::kPointSize>,
    Shown<&OfferData::subscriptionStatus, &Record::subscriptionStatus, unchanged::kSubscriptionStatus>,
    Shown<&OfferData::instrumentType, &Record::instrumentType, unchanged::kInstrumentType>,
    Shown<&OfferData::contractMultiplier, &Record::contractMultiplier, unchanged::kContractMultiplier>,
    Shown<&OfferData::tradingStatus, &Record::tradingStatus, unchanged::kTradingStatus>,
    Shown<&OfferData::valueDate, &Record::valueDate, unchanged::kValueDate>>;

}  // namespace

QmkRef<OfferRow> OfferRowFactory::createRow(OfferData&& data, bool readerRow) const {
    // The shared pointer keeps this record whole until the row is made, even when another thread
    // replaces it in the table.
    const InstrumentRecordPtr record = instruments_.findRecord(data.offerID);
    return record ? createRowForInstrument(std::move(data), readerRow, *record) : nullptr;
}

QmkRef<OfferRow> OfferRowFactory::createRowForInstrument(OfferData&& data, bool readerRow,
                                                         const InstrumentRecord& record) {
    // `data` is moved from here, so the merge must work on the row's own data.
    auto row = qmkMake<OfferRow>(std::move(data), readerRow);
    mergeInstrument(row->data(), record);
    row->invalidate(InstrumentColumns::missingIn(record));
    return row;
}

void OfferRowFactory::mergeInstrument(OfferData& data, const InstrumentRecord& record) {
    InstrumentColumns::copy(data, record);
    // Starts from the raw price, so merging again does not add the adjustment twice: raw 1.1000
    // with -0.0002 gives 1.0998. With a raw price of 0, `bid` keeps what it held.
    if (data.rawBid > kSmallestPrice) data.bid = finiteOrZero(data.rawBid + record.sellAdj);
    if (data.rawAsk > kSmallestPrice) data.ask = finiteOrZero(data.rawAsk + record.buyAdj);
}

}  // namespace quillmark
