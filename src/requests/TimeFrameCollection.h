#pragma once

#include <vector>

#include "common/RefCounted.h"
#include "quillmark/Timeframes.h"

namespace quillmark {

/// The fourteen fixed time frames.
class TimeFrameCollection final : public TThreadSafeAddRefImpl<IQmkTimeframeCollection> {
public:
    TimeFrameCollection();

    int size() override;
    IQmkTimeframe* getByID(const char* id) override;
    IQmkTimeframe* get(int index) override;

private:
    std::vector<QmkRef<IQmkTimeframe>> frames_;
};

/// The number by which a request for price history names a time frame. Some frames share one.
int toPeriodCode(IQmkTimeframe& timeframe);

}  // namespace quillmark
