/*
 * Exposes one order through the public row interface and lets the library update its rate in
 * place. The getters read the stored record directly, with texts handed out as pointers into it.
 * Writing a new rate and announcing a change are two separate calls, so code that wants listeners
 * to see the new rate must call setRate before fireChanged.
 */
#pragma once

#include "quillmark/rows/OrderRow.h"
#include "rows/OrderData.h"
#include "rows/Row.h"

namespace quillmark {

class OrderRow final : public TRow<IQmkOrderTableRow, OrderData> {
public:
    using TRow::TRow;

    const char* getOrderID() override { return data().orderID.c_str(); }
    const char* getRequestID() override { return data().requestID.c_str(); }
    // Loads a live cell, since setRate may replace the rate while the row is in use. Keep the
    // result in a variable if a calculation needs the same rate twice.
    double getRate() override { return data().rate; }
    double getExecutionRate() override { return data().executionRate; }
    double getRateMin() override { return data().rateMin; }
    double getRateMax() override { return data().rateMax; }
    const char* getTradeID() override { return data().tradeID.c_str(); }
    const char* getAccountID() override { return data().accountID.c_str(); }
    const char* getAccountName() override { return data().accountName.c_str(); }
    const char* getOfferID() override { return data().offerID.c_str(); }
    bool getNetQuantity() override { return data().netQuantity; }
    const char* getBuySell() override { return data().buySell.c_str(); }
    const char* getStage() override { return data().stage.c_str(); }
    const char* getType() override { return data().type.c_str(); }
    const char* getStatus() override { return data().status.c_str(); }
    double getStatusTime() override { return data().statusTime; }
    int getAmount() override { return data().amount; }
    double getLifetime() override { return data().lifetime; }
    double getAtMarket() override { return data().atMarket; }
    // For a waiting entry order this may be the value of its stop order. What the server sent for
    // the order itself is in ownTrailStep, which has no getter here.
    int getTrailStep() override { return data().trailStep; }
    double getTrailRate() override { return data().trailRate; }
    const char* getTimeInForce() override { return data().timeInForce.c_str(); }
    const char* getAccountKind() override { return data().accountKind.c_str(); }
    const char* getRequestTXT() override { return data().requestTXT.c_str(); }
    const char* getContingentOrderID() override { return data().contingentOrderID.c_str(); }
    int getContingencyType() override { return data().contingencyType; }
    const char* getPrimaryID() override { return data().primaryID.c_str(); }
    int getOriginAmount() override { return data().originAmount; }
    int getFilledAmount() override { return data().filledAmount; }
    // True alone does not mean that the order is waiting; OrderData::isWaiting also tests the
    // status.
    bool getWorkingIndicator() override { return data().workingIndicator; }
    const char* getPegType() override { return data().pegType.c_str(); }
    double getPegOffset() override { return data().pegOffset; }
    double getExpireDate() override { return data().expireDate; }
    const char* getValueDate() override { return data().valueDate.c_str(); }
    const char* getParties() override { return data().parties.c_str(); }
    // Computed by the library rather than sent by the server, and 0 until it is first set. It is
    // loaded separately from the limit, so the two may come from different updates.
    double getStop() override { return data().stop; }
    double getLimit() override { return data().limit; }

    // The field is named by its member pointer, which lets store tell at compile time which field
    // is meant. This method does not call fireChanged itself.
    void setRate(double rate) { store<&Data::rate>(rate); }

    /// The price of its instrument has moved.
    void fireChanged() { recalcEvent->emit(true, this); }

    /// Notify, this row.
    RecalcEvent<bool, OrderRow*> recalcEvent;
};

}  // namespace quillmark
