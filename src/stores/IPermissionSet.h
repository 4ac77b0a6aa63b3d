#pragma once

namespace quillmark {

enum class InstrumentPermission {
    INSTRUMENT_PERMISSION_DEFAULT = 0,  ///< Not listed: the server's property decides.
    INSTRUMENT_PERMISSION_GRANTED = 1,
    INSTRUMENT_PERMISSION_DENIED = 2,
};

/// What one instrument says about the permission codes. It never changes.
class IPermissionSet {
public:
    virtual InstrumentPermission getPermission(int code) const = 0;
    virtual ~IPermissionSet() = default;
};

}  // namespace quillmark
