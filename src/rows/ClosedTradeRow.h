/*
 * Exposes one closed trade through the public row interface. The getters return the stored fields
 * as they are, with texts handed out as pointers into the record that the base class holds. They
 * do no locking and no arithmetic.
 */
#pragma once

#include "quillmark/rows/ClosedTradeRow.h"
#include "rows/ClosedTradeData.h"
#include "rows/Row.h"

namespace quillmark {

class ClosedTradeRow final : public TRow<IQmkClosedTradeTableRow, ClosedTradeData> {
public:
    using TRow::TRow;

    // A caller that needs the text after the row is released must copy it, since the pointer
    // belongs to the string in the record.
    const char* getTradeID() override { return data().tradeID.c_str(); }
    const char* getAccountID() override { return data().accountID.c_str(); }
    const char* getAccountName() override { return data().accountName.c_str(); }
    const char* getAccountKind() override { return data().accountKind.c_str(); }
    const char* getOfferID() override { return data().offerID.c_str(); }
    int getAmount() override { return data().amount; }
    const char* getBuySell() override { return data().buySell.c_str(); }
    // The profit is returned as stored; commission and rollover interest are not added in here and
    // have getters of their own.
    double getGrossPL() override { return data().grossPL; }
    double getCommission() override { return data().commission; }
    double getRolloverInterest() override { return data().rolloverInterest; }
    double getOpenRate() override { return data().openRate; }
    const char* getOpenQuoteID() override { return data().openQuoteID.c_str(); }
    // The value is a plain double, although the column is reported as DATE. A cell pointer for
    // this column likewise points to a double.
    double getOpenTime() override { return data().openTime; }
    const char* getOpenOrderID() override { return data().openOrderID.c_str(); }
    const char* getOpenOrderReqID() override { return data().openOrderReqID.c_str(); }
    const char* getOpenOrderRequestTXT() override { return data().openOrderRequestTXT.c_str(); }
    const char* getOpenOrderParties() override { return data().openOrderParties.c_str(); }
    double getCloseRate() override { return data().closeRate; }
    const char* getCloseQuoteID() override { return data().closeQuoteID.c_str(); }
    double getCloseTime() override { return data().closeTime; }
    const char* getCloseOrderID() override { return data().closeOrderID.c_str(); }
    const char* getCloseOrderReqID() override { return data().closeOrderReqID.c_str(); }
    const char* getCloseOrderRequestTXT() override { return data().closeOrderRequestTXT.c_str(); }
    const char* getCloseOrderParties() override { return data().closeOrderParties.c_str(); }
    const char* getTradeIDOrigin() override { return data().tradeIDOrigin.c_str(); }
    const char* getTradeIDRemain() override { return data().tradeIDRemain.c_str(); }
    // This date is text and its column counts as a string, unlike the opening and closing times.
    const char* getValueDate() override { return data().valueDate.c_str(); }
};

}  // namespace quillmark
