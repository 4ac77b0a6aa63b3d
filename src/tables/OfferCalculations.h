#pragma once

#include "stores/InstrumentsTable.h"
#include "tables/GenericTables.h"
#include "tables/OfferBook.h"
#include "tables/PipCost.h"

namespace quillmark {

/// Gives each stored offer its pip cost, and then lets its orders and trades recompute. Guarded by the table
/// lock.
class OfferCalculations final : private ICrossRates {
public:
    OfferCalculations(OffersTable& table, OfferBooks& books, InstrumentsTable& instruments,
                      const AccountBase& accountBase);

private:
    void onOfferArriving(OfferRow* row, const OfferRow* stored);
    void onOfferAdded(const char* key, OfferRow* row);
    void onOfferUpdated(const char* key, OfferRow* row, OfferRow* old);
    void onOfferRemoved(const char* key, OfferRow* row);

    void recalculateOfferPipCost(OfferRow& row);
    std::optional<const OfferData*> findOfferByName(std::string_view name) override;

    TableListenerEvents& events_;
    OfferBooks& books_;
    InstrumentsTable& instruments_;
    const AccountBase& accountBase_;
    ConnectionTracker tracker_;
};

}  // namespace quillmark
