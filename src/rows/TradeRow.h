#pragma once

#include "quillmark/rows/TradeRow.h"
#include "rows/Row.h"
#include "rows/TradeData.h"

namespace quillmark {

class TradeRow final : public TRow<IQmkTradeTableRow, TradeData> {
public:
    using TRow::TRow;

    const char* getTradeID() override { return data().tradeID.c_str(); }
    const char* getAccountID() override { return data().accountID.c_str(); }
    const char* getAccountName() override { return data().accountName.c_str(); }
    const char* getAccountKind() override { return data().accountKind.c_str(); }
    const char* getOfferID() override { return data().offerID.c_str(); }
    int getAmount() override { return data().amount; }
    const char* getBuySell() override { return data().buySell.c_str(); }
    double getOpenRate() override { return data().openRate; }
    double getOpenTime() override { return data().openTime; }
    const char* getOpenQuoteID() override { return data().openQuoteID.c_str(); }
    const char* getOpenOrderID() override { return data().openOrderID.c_str(); }
    const char* getOpenOrderReqID() override { return data().openOrderReqID.c_str(); }
    const char* getOpenOrderRequestTXT() override { return data().openOrderRequestTXT.c_str(); }
    double getCommission() override { return data().commission; }
    double getRolloverInterest() override { return data().rolloverInterest; }
    const char* getTradeIDOrigin() override { return data().tradeIDOrigin.c_str(); }
    int getUsedMargin() override { return data().usedMargin; }
    const char* getValueDate() override { return data().valueDate.c_str(); }
    const char* getParties() override { return data().parties.c_str(); }
    double getPL() override { return data().pl; }
    double getGrossPL() override { return data().grossPL; }
    double getClose() override { return data().close; }
    double getStop() override { return data().stop; }
    double getLimit() override { return data().limit; }

    void setStop(double rate) { store<&Data::stop>(rate); }
    void setLimit(double rate) { store<&Data::limit>(rate); }

    /// The price of its instrument has moved.
    void fireChanged() { recalcEvent->emit(true, false, this); }

    /// Notify, whether the trade is being removed, this row.
    RecalcEvent<bool, bool, TradeRow*> recalcEvent;
};

}  // namespace quillmark
