#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rows/OfferData.h"
#include "stores/InstrumentRecord.h"

namespace quillmark {

/// What the server's properties say about all the accounts of a login.
struct AccountBase {
    std::string currency;
    int unitSize = 0;
};

struct PipCost {
    double pipCost;
    double unitsPerPipCost;
};

/// Where the pip cost finds the pair that converts its currency.
class ICrossRates {
public:
    /// Empty when no instrument has that name; null when one has but its offer is not stored.
    virtual std::optional<const OfferData*> findOfferByName(std::string_view name) = 0;

protected:
    ~ICrossRates() = default;
};

/// The value of one point of one trading unit in the account currency. Empty when a point has no value there;
/// not finite while the conversion only lacks a price.
std::optional<PipCost> computePipCost(const OfferData& offer, const InstrumentRecord& instrument,
                                      const AccountBase& account, ICrossRates& crossRates);

}  // namespace quillmark
