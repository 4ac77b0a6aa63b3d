#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "stores/SystemProperties.h"

namespace quillmark {

/// What the server's properties permit, whatever the instrument. An answer that has been settled is kept,
/// even if its property changes later. Safe from any thread.
class PermissionProperties {
public:
    PermissionProperties(SystemProperties& properties, int tradingSystemType)
        : properties_(qmkShare(&properties)), systemType_(tradingSystemType) {}

    bool permissionByCode(int code);

    /// Whether the property exists and begins with "Y".
    bool flagProperty(std::string_view name);

    /// Supplies the usual value of each code that the server does not mention.
    void fillDefaults();

private:
    /// Nothing while a property that arrives later could still grant the code.
    std::optional<bool> settle(int code) const;

    const QmkRef<SystemProperties> properties_;
    const int systemType_;

    std::mutex mutex_;  // Guards everything below. Taken before the lock of the properties.
    std::map<int, bool> codes_;
    std::map<std::string, bool, std::less<>> flags_;
};

}  // namespace quillmark
