/*
 * Keeps margin records in a two-level map, by leverage profile and then by offer, with one mutex
 * held for the whole of each call.
 */
#include "stores/AccountsPropertiesTable.h"

namespace quillmark {

void AccountsPropertiesTable::add(const AccountPropertiesData& record) {
    const std::scoped_lock lock(mutex_);
    byProfile_[record.leverageProfileID][record.offerID] = record;
}

std::optional<AccountPropertiesData> AccountsPropertiesTable::find(const std::string& leverageProfileID,
                                                                   const std::string& offerID) const {
    const std::scoped_lock lock(mutex_);
    const auto profile = byProfile_.find(leverageProfileID);
    if (profile == byProfile_.end()) return std::nullopt;
    const auto record = profile->second.find(offerID);
    if (record == profile->second.end()) return std::nullopt;
    // The copy is made before the lock is released, so a later add cannot alter it.
    return record->second;
}

}  // namespace quillmark
