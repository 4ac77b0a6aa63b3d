#pragma once

#include <map>
#include <string_view>

#include "stores/IPermissionSet.h"
#include "stores/InstrumentRecord.h"

namespace quillmark {

/// An instrument's permission list and market status, as they were when the set was made.
class PermissionSet final : public IPermissionSet {
public:
    explicit PermissionSet(const InstrumentRecord& record);

    InstrumentPermission getPermission(int code) const override;

private:
    /// Reads a list such as "88,Y,86,N" up to its first fault.
    void parse(std::string_view text);

    std::map<int, InstrumentPermission> permissions_;
    const bool marketClosed_;
};

}  // namespace quillmark
