#pragma once

#include <map>
#include <mutex>

#include "stores/InstrumentsTable.h"

namespace quillmark {

/// Finds the permission set of an offer, making it on first use. Safe from any thread.
class InstrumentPermissions {
public:
    explicit InstrumentPermissions(InstrumentsTable& instruments) : instruments_(qmkShare(&instruments)) {}

    /// Null while the offer is unknown. A set lives at least as long as this object.
    const IPermissionSet* getPermissionSet(int offerID);

private:
    const QmkRef<InstrumentsTable> instruments_;

    std::mutex mutex_;
    std::map<int, const IPermissionSet*> sets_;  // Guarded by mutex_.
};

}  // namespace quillmark
