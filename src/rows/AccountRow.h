/*
 * Exposes one account record through the public row interface. The getters read straight from the
 * record held by the base class and take no lock of their own; texts are handed out as pointers
 * into that record. The event carries both the old and the new profit of a trade, so a listener
 * can adjust a total by the difference, for example by 5 when 10 becomes 15.
 */
#pragma once

#include "quillmark/rows/AccountRow.h"
#include "rows/AccountData.h"
#include "rows/Row.h"

namespace quillmark {

class AccountRow final : public TRow<IQmkAccountTableRow, AccountData> {
public:
    using TRow::TRow;

    // The pointer leads into the record's own string, so it is good only while the record lives
    // and that string is unmodified.
    const char* getAccountID() override { return data().accountID.c_str(); }
    const char* getAccountName() override { return data().accountName.c_str(); }
    const char* getAccountKind() override { return data().accountKind.c_str(); }
    double getBalance() override { return data().balance; }
    double getNonTradeEquity() override { return data().nonTradeEquity; }
    double getM2MEquity() override { return data().m2mEquity; }
    double getUsedMargin() override { return data().usedMargin; }
    double getUsedMargin3() override { return data().usedMargin3; }
    const char* getMarginCallFlag() override { return data().marginCallFlag.c_str(); }
    double getLastMarginCallDate() override { return data().lastMarginCallDate; }
    const char* getMaintenanceType() override { return data().maintenanceType.c_str(); }
    int getAmountLimit() override { return data().amountLimit; }
    int getBaseUnitSize() override { return data().baseUnitSize; }
    bool getMaintenanceFlag() override { return data().maintenanceFlag; }
    const char* getManagerAccountID() override { return data().managerAccountID.c_str(); }
    const char* getLevarageProfileID() override { return data().levarageProfileID.c_str(); }
    // The conversion from LiveCell is a relaxed atomic load, so two calls in a row may return
    // different values.
    double getEquity() override { return data().equity; }
    double getDayPL() override { return data().dayPL; }
    double getUsableMargin() override { return data().usableMargin; }
    double getGrossPL() override { return data().grossPL; }

    /// Notify, the old and the new profit of one of its trades, this row.
    RecalcEvent<bool, double, double, AccountRow*> recalcEvent;
};

}  // namespace quillmark
