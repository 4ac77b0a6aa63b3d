/*
 * Finds an offer's permission set by its id, building it from the instrument's record when first
 * needed and remembering the pointer under a mutex.
 */
#include "trading/InstrumentPermissions.h"

#include "common/Numbers.h"
#include "trading/PermissionSet.h"

namespace quillmark {
namespace {

const IPermissionSet& createInstrumentPermissionSet(InstrumentEntry& entry) {
    return entry.getPermissionSet(
        [](const InstrumentRecord& record) { return std::make_unique<PermissionSet>(record); });
}

}  // namespace

const IPermissionSet* InstrumentPermissions::getPermissionSet(int offerID) {
    const std::scoped_lock lock(mutex_);
    if (const auto cached = sets_.find(offerID); cached != sets_.end()) return cached->second;

    InstrumentEntry* const entry = instruments_->findEntry(intToString(offerID));
    // A miss is not remembered, so a later call succeeds once the instrument is known.
    if (!entry) return nullptr;
    return sets_[offerID] = &createInstrumentPermissionSet(*entry);
}

}  // namespace quillmark
