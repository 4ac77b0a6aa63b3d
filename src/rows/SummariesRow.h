#pragma once

#include "quillmark/rows/SummaryRow.h"
#include "rows/Row.h"
#include "rows/SummaryData.h"

namespace quillmark {

class SummariesRow final : public TRow<IQmkSummaryTableRow, SummaryData> {
public:
    using TRow::TRow;

    const char* getOfferID() override { return data().offerID.c_str(); }
    int getDefaultSortOrder() override { return data().defaultSortOrder; }
    const char* getInstrument() override { return data().instrument.c_str(); }
    double getSellNetPL() override { return data().sellNetPL; }
    double getSellAmountK() override { return data().sellAmountK; }
    double getSellAvgOpen() override { return data().sellAvgOpen; }
    double getBuyClose() override { return data().buyClose; }
    double getSellClose() override { return data().sellClose; }
    double getBuyAvgOpen() override { return data().buyAvgOpen; }
    double getBuyAmountK() override { return data().buyAmountK; }
    double getBuyNetPL() override { return data().buyNetPL; }
    double getAmountK() override { return data().amountK; }
    double getGrossPL() override { return data().grossPL; }
    double getNetPL() override { return data().netPL; }

    /// The old and the new profit of one trade, whether it is a buy, the commission and the interest of all
    /// the offer's trades, this row.
    RecalcEvent<double, double, bool, double, double, SummariesRow*> recalcEvent;
};

}  // namespace quillmark
