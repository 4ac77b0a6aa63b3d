#pragma once

#include <memory>

#include "bwtool/TimeZone.h"
#include "common/RefCounted.h"
#include "common/SharedValue.h"
#include "quillmark/TimeConverter.h"
#include "stores/SystemProperties.h"

namespace quillmark {

/// Safe from any thread.
class TimeConverter final : public TThreadSafeAddRefImpl<IQmkTimeConverter> {
public:
    using Zone = std::shared_ptr<const bwtool::TimeZone>;

    TimeConverter();

    double convert(double time, TimeZoneCode from, TimeZoneCode to) override;

    /// The zone that a server's properties name; UTC when they name none that is known.
    static Zone serverZoneOf(const SystemProperties& properties);
    void setServerZone(Zone zone) { server_.set(std::move(zone)); }

private:
    /// Null for an unknown code.
    Zone zoneOf(TimeZoneCode code) const;

    const Zone utc_;
    const Zone local_;
    const Zone newYork_;
    SharedValue<const bwtool::TimeZone> server_;
};

}  // namespace quillmark
