#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

enum class TimeZoneCode : std::int32_t { UTC = 0, LOCAL = 1, NEW_YORK = 2, SERVER = 3 };

/// Converts between time zones. Every time in this API is an OLE automation date: days since
/// 30 December 1899, with the time of day as the fraction. Safe from any thread.
class IQmkTimeConverter : public IAddRef {
public:
    /// `time` as a clock in zone `to` shows it, to the millisecond. SERVER is UTC until a login names the
    /// server's zone. Equal zones or an unknown zone give `time` unchanged; a value that is no date gives 0.
    virtual double convert(double time, TimeZoneCode from, TimeZoneCode to) = 0;
};
