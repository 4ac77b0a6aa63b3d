#pragma once

#include <string_view>

#include "wiremsg/Object.h"

namespace wiremsg {

/// A UTC time written as YYYYMMDD-HH:MM:SS, with or without .sss behind it.
class WIREMSG_API CUTCTimestamp {
public:
    explicit CUTCTimestamp(std::string_view text);

    /// The time as an OLE automation date; 0 when the text was malformed.
    double toVariantTime() const { return serial_; }

private:
    double serial_ = 0;
};

}  // namespace wiremsg
