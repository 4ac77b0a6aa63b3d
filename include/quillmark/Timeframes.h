#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

enum class QmkTimeframeUnit : std::int32_t { TICK = 0, MINUTE = 1, HOUR = 2, DAY = 3, WEEK = 4, MONTH = 5 };

/// The length of one entry of price history. It never changes.
class IQmkTimeframe : public IAddRef {
public:
    /// Its name, such as "m5" or "H4".
    virtual const char* getID() = 0;
    /// The unit that it is counted in.
    virtual QmkTimeframeUnit getUnit() = 0;
    /// The number of units.
    virtual int getSize() = 0;
};

/// The fourteen time frames: t1, m1, m5, m15, m30, H1, H2, H3, H4, H6, H8, D1, W1, M1. It never changes.
class IQmkTimeframeCollection : public IAddRef {
public:
    /// The number of time frames.
    virtual int size() = 0;
    /// The time frame with exactly this name, which the caller releases; or null.
    virtual IQmkTimeframe* getByID(const char* id) = 0;
    /// The time frame at `index`, which the caller releases; null when out of range.
    virtual IQmkTimeframe* get(int index) = 0;
};
