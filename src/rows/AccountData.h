/*
 * Holds one account record and ties its fields to the columns of the accounts table. Key lookup,
 * cell getters, comparison and copying are all generated from the member pointers in kColumns, so
 * a field that is not listed there is invisible to them. The plain fields come from the server,
 * while the live ones are computed by the library and may change in a stored row that other
 * threads are reading.
 */
#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

struct AccountData {
    std::string accountID;
    std::string accountName;
    std::string accountKind;
    double balance = 0;
    double nonTradeEquity = 0;
    double m2mEquity = 0;
    double usedMargin = 0;
    double usedMargin3 = 0;
    std::string marginCallFlag;
    double lastMarginCallDate = 0;
    std::string maintenanceType;
    int amountLimit = 0;
    int baseUnitSize = 0;
    bool maintenanceFlag = false;
    std::string managerAccountID;
    std::string levarageProfileID;

    // Each cell is atomic only by itself, so a reader may see a new equity beside an old
    // usableMargin.
    LiveCell<double> equity;
    LiveCell<double> dayPL;
    LiveCell<double> usableMargin;
    LiveCell<double> grossPL;

    LiveCell<ColumnMask> changedMask;
};

template <>
struct TableLayout<AccountData> {
    static constexpr QmkTableType kType = QmkTableType::ACCOUNTS;
    // Indexes 0 to 15 come from the server and Equity, at 16, is the first computed column. A new
    // server column must go before Equity and raise this count.
    static constexpr int kServerColumns = 16;
    static constexpr ColumnList kColumns{
        Col<&AccountData::accountID>{"AccountID"},
        Col<&AccountData::accountName>{"AccountName"},
        Col<&AccountData::accountKind>{"AccountKind"},
        Col<&AccountData::balance>{"Balance"},
        Col<&AccountData::nonTradeEquity>{"NonTradeEquity"},
        Col<&AccountData::m2mEquity>{"M2MEquity"},
        Col<&AccountData::usedMargin>{"UsedMargin"},
        Col<&AccountData::usedMargin3>{"UsedMargin3"},
        Col<&AccountData::marginCallFlag>{"MarginCallFlag"},
        Col<&AccountData::lastMarginCallDate>{"LastMarginCallDate", kDate},
        Col<&AccountData::maintenanceType>{"MaintenanceType"},
        Col<&AccountData::amountLimit>{"AmountLimit"},
        Col<&AccountData::baseUnitSize>{"BaseUnitSize"},
        Col<&AccountData::maintenanceFlag>{"MaintenanceFlag"},
        Col<&AccountData::managerAccountID>{"ManagerAccountID"},
        Col<&AccountData::levarageProfileID>{"LevarageProfileID"},
        Col<&AccountData::equity>{"Equity"},
        Col<&AccountData::dayPL>{"DayPL"},
        Col<&AccountData::usableMargin>{"UsableMargin"},
        Col<&AccountData::grossPL>{"GrossPL"},
    };
};

}  // namespace quillmark
