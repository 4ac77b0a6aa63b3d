/*
 * Parses an instrument's permission text once into a map and answers later lookups from it, with
 * the market status able to override two codes.
 */
#include "trading/PermissionSet.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace quillmark {
namespace {

using enum InstrumentPermission;

constexpr bool needsOpenMarket(int code) { return code == 88 || code == 107; }

}  // namespace

PermissionSet::PermissionSet(const InstrumentRecord& record) : marketClosed_(record.isMarketClosed()) {
    parse(record.permissionList);
}

InstrumentPermission PermissionSet::getPermission(int code) const {
    // Tested before the map, so a closed market denies 88 and 107 even where the list grants them.
    if (marketClosed_ && needsOpenMarket(code)) return INSTRUMENT_PERMISSION_DENIED;
    const auto listed = permissions_.find(code);
    return listed != permissions_.end() ? listed->second : INSTRUMENT_PERMISSION_DEFAULT;
}

void PermissionSet::parse(std::string_view text) {
    // A code of 0 ends the loop. Pairs read before a fault are kept, so "88,Y,86,X" still grants
    // 88, and a repeated code takes its last flag.
    while (const int code = parseInt(takeUntil(text, ','))) {
        const std::string_view flag = takeUntil(text, ',');
        const bool granted = flag.starts_with('Y');
        if (!granted && !flag.starts_with('N')) return;
        permissions_[code] = granted ? INSTRUMENT_PERMISSION_GRANTED : INSTRUMENT_PERMISSION_DENIED;
    }
}

}  // namespace quillmark
