/*
 * Turns server properties with names such as "TP_88" into yes or no answers and caches them. A
 * code is looked up in the cache first and then settled from its property. When nothing settles
 * it, the caller gets false but the cache stays empty, so a property that arrives later is still
 * noticed. The default table feeds values in under the same names, and so passes through the same
 * lookup.
 */
#include "trading/PermissionProperties.h"

#include <utility>

#include "common/Numbers.h"
#include "trading/TradingSystemType.h"

namespace quillmark {
namespace {

struct DefaultPermission {
    int code;
    bool onTp;
    bool onCp;
    bool onDp;

    // Any type other than TP and DP reads the CP column, in step with the prefix that propertyName
    // picks. The row for 102 thus grants on types 20 and 24 but not on 22.
    constexpr bool grantedOn(int systemType) const {
        if (systemType == kTpSystemType) return onTp;
        return systemType == kDpSystemType ? onDp : onCp;
    }
};

constexpr bool Y = true;
constexpr bool N = false;
// Codes 91, 105, 171 and 172 have no row because settle decides them by rules of its own.
constexpr DefaultPermission kDefaultPermissions[] = {
    {81, Y, Y, N},  {77, Y, Y, N},  {79, Y, Y, N},  {80, Y, Y, N},  {78, Y, Y, N},  {85, Y, Y, N},
    {137, Y, Y, N}, {88, Y, N, N},  {86, Y, N, N},  {89, Y, N, N},  {87, Y, N, N},  {94, Y, N, N},
    {108, Y, Y, N}, {107, N, N, N}, {82, Y, Y, N},  {83, Y, Y, N},  {138, Y, Y, N}, {96, Y, Y, N},
    {99, Y, Y, N},  {103, Y, N, N}, {150, Y, Y, N}, {151, Y, Y, N}, {156, Y, Y, N}, {157, Y, Y, N},
    {90, Y, Y, N},  {159, Y, Y, N}, {102, Y, N, Y},
};

constexpr bool hasPermissionProperties(int systemType) {
    return systemType == kTpSystemType || systemType == kCpSystemType || systemType == kDpSystemType;
}

constexpr bool existsOnlyOnDp(int code) { return code == 91 || code == 105; }
constexpr bool isGrantedWhenMissing(int code) { return code == 171 || code == 172; }

std::string propertyName(int systemType, int code) {
    if (systemType == kTpSystemType) return "TP_" + intToString(code);
    return (systemType == kDpSystemType ? "DP_" : "CP_") + intToString(code);
}

}  // namespace

bool PermissionProperties::permissionByCode(int code) {
    if (!hasPermissionProperties(systemType_)) return false;

    // Held across lookup, settling and insertion, so that two threads cannot settle the same code
    // at once.
    const std::scoped_lock lock(mutex_);
    if (const auto cached = codes_.find(code); cached != codes_.end()) return cached->second;

    const std::optional<bool> answer = settle(code);
    if (answer) codes_.emplace(code, *answer);
    return answer.value_or(false);
}

std::optional<bool> PermissionProperties::settle(int code) const {
    // Comes before the property lookup, so even "CP_91" set to "Y" is ignored.
    if (existsOnlyOnDp(code) && systemType_ != kDpSystemType) return false;
    // Needs exactly "Y", whereas flagProperty accepts any text that begins with it.
    if (const auto value = properties_->find(propertyName(systemType_, code))) return *value == "Y";
    if (isGrantedWhenMissing(code)) return true;
    return std::nullopt;
}

bool PermissionProperties::flagProperty(std::string_view name) {
    const std::scoped_lock lock(mutex_);
    if (const auto cached = flags_.find(name); cached != flags_.end()) return cached->second;

    // A missing property counts as false and is cached like any other answer, unlike an unsettled
    // code.
    const bool set = properties_->find(name).value_or("").starts_with('Y');
    flags_.emplace(name, set);
    return set;
}

void PermissionProperties::fillDefaults() {
    SystemPropertiesData defaults;
    for (const DefaultPermission& permission : kDefaultPermissions) {
        defaults.add(propertyName(systemType_, permission.code),
                     permission.grantedOn(systemType_) ? "Y" : "N");
    }
    // No lock is taken here because neither cache is touched.
    properties_->setDefaults(std::move(defaults));
}

}  // namespace quillmark
