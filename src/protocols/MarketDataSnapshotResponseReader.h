#pragma once

#include <vector>

#include "common/Index.h"
#include "common/RefCounted.h"
#include "quillmark/ReplyReaders.h"
#include "requests/Response.h"
#include "stores/InstrumentsTable.h"

namespace quillmark {

struct PriceBar {
    double time = 0;
    double bidOpen = 0;
    double bidClose = 0;
    double bidHigh = 0;
    double bidLow = 0;
    double askOpen = 0;
    double askClose = 0;
    double askHigh = 0;
    double askLow = 0;
    int volume = 0;
};

class MarketDataSnapshotResponseReader final
    : public TThreadSafeAddRefImpl<IQmkMarketDataSnapshotResponseReader> {
public:
    /// The prices of an instrument that is not among `instruments` get no adjustment.
    MarketDataSnapshotResponseReader(const MarketDataSnapshotResponse& response,
                                     InstrumentsTable& instruments);

    bool isBar() override { return isBar_; }
    int size() override { return countOf(bars_); }
    double getDate(int index) override { return barAt(index).time; }
    double getBid(int index) override { return getBidClose(index); }
    double getAsk(int index) override { return getAskClose(index); }
    double getBidOpen(int index) override { return barAt(index).bidOpen; }
    double getBidHigh(int index) override { return barAt(index).bidHigh; }
    double getBidLow(int index) override { return barAt(index).bidLow; }
    double getBidClose(int index) override { return barAt(index).bidClose; }
    double getAskOpen(int index) override { return barAt(index).askOpen; }
    double getAskHigh(int index) override { return barAt(index).askHigh; }
    double getAskLow(int index) override { return barAt(index).askLow; }
    double getAskClose(int index) override { return barAt(index).askClose; }
    int getVolume(int index) override { return barAt(index).volume; }
    int getTag9098Value() override { return number_; }
    double getTag9099Time() override { return time_; }

private:
    PriceBar barAt(int index) const { return hasIndex(bars_, index) ? bars_[index] : PriceBar(); }

    const bool isBar_;
    const int number_;
    const double time_;
    std::vector<PriceBar> bars_;
};

}  // namespace quillmark
