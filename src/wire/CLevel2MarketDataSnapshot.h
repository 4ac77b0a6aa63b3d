#pragma once

#include <string>

#include "bwtool/TVector.h"
#include "wire/AFixObject.h"

// The tree of a level-2 snapshot, from its leaves up. Each node reads itself from its group and then never
// changes. Times are OLE automation dates.

namespace quillmark {

class CMDPriceEntry {
public:
    enum class Type { Bid = 1, Ask = 2, Low = 3, High = 4 };

    CMDPriceEntry(Type type, const wiremsg::IFieldGroup& group);

    Type getType() const { return type_; }
    double getPrice() const { return price_; }
    double getSecondNumber() const { return secondNumber_; }
    const std::string& getCondition() const { return condition_; }

private:
    Type type_;
    double price_;
    double secondNumber_;
    std::string condition_;
};

class CMDPriceLadder {
public:
    explicit CMDPriceLadder(const wiremsg::IFieldGroup& group);

    const std::string& getName() const { return name_; }
    /// Entries of an unknown type are left out.
    const bwtool::TVector<CMDPriceEntry>& getEntries() const { return entries_; }

private:
    std::string name_;
    bwtool::TVector<CMDPriceEntry> entries_;
};

class CMDQuote {
public:
    explicit CMDQuote(const wiremsg::IFieldGroup& group);

    const std::string& getSymbol() const { return symbol_; }
    /// 0 when the quote names its symbol.
    int getSymbolID() const { return symbolId_; }
    const std::string& getQuoteEntryID() const { return quoteEntryId_; }
    /// The time of arrival when the server gave none.
    double getTime() const { return time_; }
    double getSecondTime() const { return secondTime_; }
    int getHValue() const { return hValue_; }
    const bwtool::TVector<CMDPriceLadder>& getPriceLadders() const { return ladders_; }

private:
    std::string symbol_;
    int symbolId_;
    std::string quoteEntryId_;
    double time_;
    double secondTime_;
    int hValue_;
    bwtool::TVector<CMDPriceLadder> ladders_;
};

class CLevel2MarketData {
public:
    explicit CLevel2MarketData(const wiremsg::IFieldGroup& group);

    const std::string& getText() const { return text_; }
    const std::string& getMDReqID() const { return mdReqId_; }
    const bwtool::TVector<CMDQuote>& getQuotes() const { return quotes_; }

private:
    std::string text_;
    std::string mdReqId_;
    bwtool::TVector<CMDQuote> quotes_;
};

/// "W2"
class CLevel2MarketDataSnapshot final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::LEVEL2_SNAPSHOT; }
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

    const bwtool::TVector<CLevel2MarketData>& getMarketData() const { return marketData_; }

private:
    bwtool::TVector<CLevel2MarketData> marketData_;
};

}  // namespace quillmark
