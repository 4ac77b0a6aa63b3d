#include "requests/TimeFrameCollection.h"

#include <iterator>

#include "common/Index.h"
#include "common/Text.h"

namespace quillmark {
namespace {

using enum QmkTimeframeUnit;

struct FrameFacts {
    const char* id;
    QmkTimeframeUnit unit;
    int size;
};

constexpr FrameFacts kFrames[] = {
    {"t1", TICK, 1}, {"m1", MINUTE, 1}, {"m5", MINUTE, 5}, {"m15", MINUTE, 15}, {"m30", MINUTE, 30},
    {"H1", HOUR, 1}, {"H2", HOUR, 2},   {"H3", HOUR, 3},   {"H4", HOUR, 4},     {"H6", HOUR, 6},
    {"H8", HOUR, 8}, {"D1", DAY, 1},    {"W1", WEEK, 1},   {"M1", MONTH, 1},
};

struct PeriodCode {
    QmkTimeframeUnit unit;
    int size;
    int code;
};

constexpr int kAnySize = 0;
constexpr int kOneMinuteCode = 1;
constexpr QmkTimeframeUnit kUnitAboveMonth{6};  // Only a time frame of the application's own can have it.

constexpr PeriodCode kPeriodCodes[] = {
    {TICK, kAnySize, 0}, {MINUTE, 5, 2},       {MINUTE, 15, 3},
    {MINUTE, 30, 4},     {HOUR, kAnySize, 5},  {DAY, kAnySize, 6},
    {WEEK, kAnySize, 7}, {MONTH, kAnySize, 8}, {kUnitAboveMonth, kAnySize, 9},
};

class TimeFrame final : public TThreadSafeAddRefImpl<IQmkTimeframe> {
public:
    explicit TimeFrame(const FrameFacts& facts) : facts_(facts) {}

    const char* getID() override { return facts_.id; }
    QmkTimeframeUnit getUnit() override { return facts_.unit; }
    int getSize() override { return facts_.size; }

private:
    const FrameFacts facts_;
};

}  // namespace

TimeFrameCollection::TimeFrameCollection() {
    frames_.reserve(std::size(kFrames));
    for (const FrameFacts& facts : kFrames) frames_.emplace_back(qmkMake<TimeFrame>(facts));
}

int TimeFrameCollection::size() { return countOf(frames_); }

IQmkTimeframe* TimeFrameCollection::getByID(const char* id) {
    for (const auto& frame : frames_) {
        if (frame->getID() == textOrEmpty(id)) return QmkRef(frame).detach();
    }
    return nullptr;
}

IQmkTimeframe* TimeFrameCollection::get(int index) { return handOutAt(frames_, index); }

int toPeriodCode(IQmkTimeframe& timeframe) {
    for (const auto& [unit, size, code] : kPeriodCodes) {
        if (unit == timeframe.getUnit() && (size == kAnySize || size == timeframe.getSize())) return code;
    }
    return kOneMinuteCode;
}

}  // namespace quillmark
