/*
 * Holds one order, ties its fields to the columns of the orders table and classifies the order by
 * the first letters of its text codes. The server delivers most columns, while the stop and limit
 * prices are computed by the library. The rate and the trailing values are server columns too, but
 * they are live cells because they can be rewritten in a stored row. The trailing values that the
 * server sent are kept apart, so that they survive while the columns show those of a stop order.
 */
#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

struct OrderData {
    std::string orderID;
    std::string requestID;
    LiveCell<double> rate;
    double executionRate = 0;
    double rateMin = 0;
    double rateMax = 0;
    std::string tradeID;
    std::string accountID;
    std::string accountName;
    std::string offerID;
    bool netQuantity = false;
    std::string buySell;
    std::string stage;
    std::string type;
    std::string status;
    double statusTime = 0;
    int amount = 0;
    double lifetime = 0;
    double atMarket = 0;
    LiveCell<int> trailStep;
    LiveCell<double> trailRate;
    std::string timeInForce;
    std::string accountKind;
    std::string requestTXT;
    std::string contingentOrderID;
    int contingencyType = 0;
    std::string primaryID;
    int originAmount = 0;
    int filledAmount = 0;
    bool workingIndicator = false;
    std::string pegType;
    double pegOffset = 0;
    double expireDate = 0;
    std::string valueDate;
    std::string parties;

    LiveCell<double> stop;
    LiveCell<double> limit;

    // What the server sent for a waiting entry order, whose columns show its stop order's while it has one.
    int ownTrailStep = 0;
    // Not a column, so comparing and copying by columns leave it alone. It has to be set
    // separately from trailRate.
    double ownTrailRate = 0;

    LiveCell<ColumnMask> changedMask;

    // Only the first letter counts. An empty text gives false, so false alone does not prove a
    // sell.
    bool isBuy() const { return buySell.starts_with('B'); }
    // Both conditions are needed: a status starting with W does not count while workingIndicator
    // is false.
    bool isWaiting() const { return workingIndicator && status.starts_with('W'); }
    // Looks at the first letter only, so both "S" and "SE" are stops. A waiting order of type "SE"
    // is therefore a stop and a waiting entry at once.
    bool isStop() const { return type.starts_with('S'); }
    bool isLimit() const { return type.starts_with('L'); }
    // The second letter marks an entry order: "LE" qualifies, while "L" and "E" do not. The size
    // test comes before the index because type may be empty, and then type[1] would lie outside
    // the string.
    bool isWaitingEntry() const { return isWaiting() && type.size() > 1 && type[1] == 'E'; }
};

template <>
struct TableLayout<OrderData> {
    static constexpr QmkTableType kType = QmkTableType::ORDERS;
    // Indexes 0 to 34 come from the server; Stop (35) and Limit (36) are computed. A new server
    // column belongs before Stop, together with a higher count here.
    static constexpr int kServerColumns = 35;
    // OrderID comes first because the first entry is the key. StatusTime and ExpireDate are
    // doubles marked as dates; the other types follow from the fields.
    static constexpr ColumnList kColumns{
        Col<&OrderData::orderID>{"OrderID"},
        Col<&OrderData::requestID>{"RequestID"},
        Col<&OrderData::rate>{"Rate"},
        Col<&OrderData::executionRate>{"ExecutionRate"},
        Col<&OrderData::rateMin>{"RateMin"},
        Col<&OrderData::rateMax>{"RateMax"},
        Col<&OrderData::tradeID>{"TradeID"},
        Col<&OrderData::accountID>{"AccountID"},
        Col<&OrderData::accountName>{"AccountName"},
        Col<&OrderData::offerID>{"OfferID"},
        Col<&OrderData::netQuantity>{"NetQuantity"},
        Col<&OrderData::buySell>{"BuySell"},
        Col<&OrderData::stage>{"Stage"},
        Col<&OrderData::type>{"Type"},
        Col<&OrderData::status>{"Status"},
        Col<&OrderData::statusTime>{"StatusTime", kDate},
        Col<&OrderData::amount>{"Amount"},
        Col<&OrderData::lifetime>{"Lifetime"},
        Col<&OrderData::atMarket>{"AtMarket"},
        Col<&OrderData::trailStep>{"TrailStep"},
        Col<&OrderData::trailRate>{"TrailRate"},
        Col<&OrderData::timeInForce>{"TimeInForce"},
        Col<&OrderData::accountKind>{"AccountKind"},
        Col<&OrderData::requestTXT>{"RequestTXT"},
        Col<&OrderData::contingentOrderID>{"ContingentOrderID"},
        Col<&OrderData::contingencyType>{"ContingencyType"},
        Col<&OrderData::primaryID>{"PrimaryID"},
        Col<&OrderData::originAmount>{"OriginAmount"},
        Col<&OrderData::filledAmount>{"FilledAmount"},
        Col<&OrderData::workingIndicator>{"WorkingIndicator"},
        Col<&OrderData::pegType>{"PegType"},
        Col<&OrderData::pegOffset>{"PegOffset"},
        Col<&OrderData::expireDate>{"ExpireDate", kDate},
        Col<&OrderData::valueDate>{"ValueDate"},
        Col<&OrderData::parties>{"Parties"},
        Col<&OrderData::stop>{"Stop"},
        Col<&OrderData::limit>{"Limit"},
    };
};

}  // namespace quillmark
