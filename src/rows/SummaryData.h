#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

struct SummaryData {
    std::string offerID;
    LiveCell<int> defaultSortOrder;
    std::string instrument;
    LiveCell<double> sellNetPL;
    LiveCell<double> sellAmountK;
    LiveCell<double> sellAvgOpen;
    LiveCell<double> buyClose;
    LiveCell<double> sellClose;
    LiveCell<double> buyAvgOpen;
    LiveCell<double> buyAmountK;
    LiveCell<double> buyNetPL;
    LiveCell<double> amountK;
    LiveCell<double> grossPL;
    LiveCell<double> netPL;

    LiveCell<ColumnMask> changedMask;
};

template <>
struct TableLayout<SummaryData> {
    static constexpr QmkTableType kType = QmkTableType::SUMMARY;
    static constexpr int kServerColumns = 0;
    static constexpr ColumnList kColumns{
        Col<&SummaryData::offerID>{"OfferID"},
        Col<&SummaryData::defaultSortOrder>{"DefaultSortOrder"},
        Col<&SummaryData::instrument>{"Instrument"},
        Col<&SummaryData::sellNetPL>{"SellNetPL"},
        Col<&SummaryData::sellAmountK>{"SellAmountK"},
        Col<&SummaryData::sellAvgOpen>{"SellAvgOpen"},
        Col<&SummaryData::buyClose>{"BuyClose"},
        Col<&SummaryData::sellClose>{"SellClose"},
        Col<&SummaryData::buyAvgOpen>{"BuyAvgOpen"},
        Col<&SummaryData::buyAmountK>{"BuyAmountK"},
        Col<&SummaryData::buyNetPL>{"BuyNetPL"},
        Col<&SummaryData::amountK>{"AmountK"},
        Col<&SummaryData::grossPL>{"GrossPL"},
        Col<&SummaryData::netPL>{"NetPL"},
    };
};

}  // namespace quillmark
