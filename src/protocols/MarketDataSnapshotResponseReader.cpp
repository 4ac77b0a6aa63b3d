#include "protocols/MarketDataSnapshotResponseReader.h"

#include <algorithm>

#include "common/Numbers.h"
#include "protocols/TableParser.h"
#include "wiremsg/Timestamp.h"

namespace quillmark {
namespace {

void parseBarTime(std::string_view text, PriceBar& bar) {
    bar.time = wiremsg::CUTCTimestamp(text).toVariantTime();
}

constexpr CellMap<PriceBar> kBarCells{
    {0, &parseBarTime},     {1, &PriceBar::bidOpen}, {2, &PriceBar::bidClose}, {3, &PriceBar::bidHigh},
    {4, &PriceBar::bidLow}, {5, &PriceBar::askOpen}, {6, &PriceBar::askClose}, {7, &PriceBar::askHigh},
    {8, &PriceBar::askLow}, {9, &PriceBar::volume},
};

/// Price history has no header.
class MarketRateParser final : public TTableParser<PriceBar> {
public:
    explicit MarketRateParser(std::vector<PriceBar>& bars)
        : TTableParser(kBarCells, [&bars](PriceBar&& bar) { bars.push_back(bar); }) {}

    bool onCell(std::size_t /*row*/, std::size_t cell, std::string_view text) override {
        onDataCell(cell, text);
        return true;
    }
};

void adjust(PriceBar& bar, const InstrumentRecord& instrument) {
    for (double* bid : {&bar.bidOpen, &bar.bidClose, &bar.bidHigh, &bar.bidLow}) {
        *bid = finiteOrZero(*bid + instrument.sellAdj);
    }
    for (double* ask : {&bar.askOpen, &bar.askClose, &bar.askHigh, &bar.askLow}) {
        *ask = finiteOrZero(*ask + instrument.buyAdj);
    }
}

}  // namespace

MarketDataSnapshotResponseReader::MarketDataSnapshotResponseReader(const MarketDataSnapshotResponse& response,
                                                                   InstrumentsTable& instruments)
    : isBar_(response.getPeriodCode() != 0), number_(response.getNumber()), time_(response.getTime()) {
    MarketRateParser parser(bars_);
    CResultSetTokenizer(response.getPayload()).tokenize(parser);

    if (const InstrumentRecordPtr instrument = instruments.findRecordByName(response.getSymbol())) {
        for (PriceBar& bar : bars_) adjust(bar, *instrument);
    }
    if (!bars_.empty() && bars_.front().time > bars_.back().time) std::reverse(bars_.begin(), bars_.end());
}

}  // namespace quillmark
