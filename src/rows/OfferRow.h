/*
 * Exposes one offer through the public row interface and tracks which of its columns are missing.
 * An update may carry only part of an offer: its missing columns are marked with invalidate, and
 * fillInvalidColumns then takes them from the row being replaced. The marking has to come first,
 * since the filling copies only what is marked. Columns that neither row carries stay marked, and
 * the validity getters report them.
 */
#pragma once

#include "quillmark/rows/OfferRow.h"
#include "rows/OfferData.h"
#include "rows/Row.h"

namespace quillmark {

class OfferRow final : public TRow<IQmkOfferTableRow, OfferData> {
public:
    using TRow::TRow;

    const char* getOfferID() override { return data().offerID.c_str(); }
    const char* getInstrument() override { return data().instrument.c_str(); }
    const char* getQuoteID() override { return data().quoteID.c_str(); }
    // Does not look at the validity mask. For a price that was never delivered or filled in, this
    // returns whatever the record holds, which is 0 by default, so ask isBidValid to tell that
    // from a real price.
    double getBid() override { return data().bid; }
    double getAsk() override { return data().ask; }
    double getLow() override { return data().low; }
    double getHigh() override { return data().high; }
    int getVolume() override { return data().volume; }
    double getTime() override { return data().time; }
    const char* getBidTradable() override { return data().bidTradable.c_str(); }
    const char* getAskTradable() override { return data().askTradable.c_str(); }
    double getSellInterest() override { return data().sellInterest; }
    double getBuyInterest() override { return data().buyInterest; }
    const char* getContractCurrency() override { return data().contractCurrency.c_str(); }
    int getDigits() override { return data().digits; }
    double getPointSize() override { return data().pointSize; }
    const char* getSubscriptionStatus() override { return data().subscriptionStatus.c_str(); }
    int getInstrumentType() override { return data().instrumentType; }
    int getContractMultiplier() override { return data().contractMultiplier; }
    const char* getTradingStatus() override { return data().tradingStatus.c_str(); }
    const char* getValueDate() override { return data().valueDate.c_str(); }
    // An atomic load, so the value is whole even while it is being updated, but it may differ from
    // one call to the next.
    double getPipCost() override { return data().pipCost; }

    // These getters differ only in the field they name; isValid turns it into a mask at compile
    // time.
    bool isOfferIDValid() override { return isValid<&Data::offerID>(); }
    bool isInstrumentValid() override { return isValid<&Data::instrument>(); }
    bool isQuoteIDValid() override { return isValid<&Data::quoteID>(); }
    bool isBidValid() override { return isValid<&Data::bid>(); }
    bool isAskValid() override { return isValid<&Data::ask>(); }
    bool isLowValid() override { return isValid<&Data::low>(); }
    bool isHighValid() override { return isValid<&Data::high>(); }
    bool isVolumeValid() override { return isValid<&Data::volume>(); }
    bool isTimeValid() override { return isValid<&Data::time>(); }
    bool isBidTradableValid() override { return isValid<&Data::bidTradable>(); }
    bool isAskTradableValid() override { return isValid<&Data::askTradable>(); }
    bool isSellInterestValid() override { return isValid<&Data::sellInterest>(); }
    bool isBuyInterestValid() override { return isValid<&Data::buyInterest>(); }
    bool isContractCurrencyValid() override { return isValid<&Data::contractCurrency>(); }
    bool isDigitsValid() override { return isValid<&Data::digits>(); }
    bool isPointSizeValid() override { return isValid<&Data::pointSize>(); }
    bool isSubscriptionStatusValid() override { return isValid<&Data::subscriptionStatus>(); }
    bool isInstrumentTypeValid() override { return isValid<&Data::instrumentType>(); }
    bool isContractMultiplierValid() override { return isValid<&Data::contractMultiplier>(); }
    bool isTradingStatusValid() override { return isValid<&Data::tradingStatus>(); }
    bool isValueDateValid() override { return isValid<&Data::valueDate>(); }
    bool isPipCostValid() override { return isValid<&Data::pipCost>(); }

    /// Marks columns that the row does not carry.
    void invalidate(ColumnMask columns) { invalid_ |= columns; }

    /// Takes what this row does not carry from the row that it replaces.
    void fillInvalidColumns(const OfferRow& stored) {
        // A row that carries all its columns keeps its own values untouched.
        if (invalid_ == 0) return;
        // Must run while invalid_ still describes this row alone, because the mask selects what is
        // overwritten.
        copyColumns(invalid_, stored);
        // The raw prices are not columns, so copyColumns misses them. Without these two lines a
        // filled-in bid would stand beside a rawBid that does not belong to it.
        if (!isBidValid()) data().rawBid = stored.data().rawBid;
        if (!isAskValid()) data().rawAsk = stored.data().rawAsk;
        // A column stays invalid only if both rows lack it. With Ask (0x10) missing here and Low
        // (0x20) missing in the stored row, the result is 0 and Ask becomes valid; if both lack
        // Ask, 0x10 remains. This step must be last, since the tests above would otherwise see the
        // filled columns as valid and skip the raw prices.
        invalid_ &= stored.invalid_;
    }

private:
    template <auto Field>
    bool isValid() const {
        // Bid has index 3, so it is valid as long as bit 0x8 of invalid_ is clear.
        return (invalid_ & kColumnsOf<Field>) == 0;
    }

    // Zero means that the row carries every column, which is the state of a new row until
    // invalidate is called. The mask is a plain integer, so it must not be changed while other
    // threads read the row.
    ColumnMask invalid_ = 0;
};

}  // namespace quillmark
