/*
 * Holds a table from the name of a command or order type to its parameter lists, and shares one
 * instance of it across the process. `makeLists` fills the table when a catalog is constructed,
 * and after that it is only read. The shared instance sits in a slot that `instance` fills on
 * demand and `destroyCommandParams` empties. Callers get shared ownership, so a reference from
 * `getParams` stays valid for as long as they hold the catalog.
 */
#include "requests/CommandParamCatalog.h"

#include <algorithm>

#include "common/SharedValue.h"

namespace quillmark {
namespace {

// The keys are views of string literals, which live as long as the program, so the map needs no
// text of its own. Designated initializers must follow the order in which `CommandParams` declares
// its members. The order inside a list matters as well, because the writer walks it from front to
// back: a "CM" order that replaces `TradeID` sends `NetQuantity` between `AccountID` and
// `BuySell`.
std::unordered_map<std::string_view, CommandParams> makeLists() {
    using enum QmkRequestParam::Key;
    // clang-format off
    return {
        {"OM", {.required = {OfferID, AccountID, BuySell, Amount},
                .optional = {TimeInForce, CustomID, ClientRate}}},
        {"O",  {.required = {OfferID, AccountID, BuySell, Amount, Rate},
                .optional = {TimeInForce, CustomID, ClientRate}}},
        {"OR", {.required = {OfferID, AccountID, BuySell, Amount},
                .optional = {TimeInForce, CustomID, ClientRate}}},
        {"CM", {.required = {OfferID, AccountID, TradeID, BuySell, Amount},
                .replaceableByNetQuantity = {TradeID, Amount},
                .optional = {TimeInForce, CustomID, ClientRate}}},
        {"C",  {.required = {OfferID, AccountID, TradeID, BuySell, Amount, Rate},
                .replaceableByNetQuantity = {TradeID, Amount},
                .optional = {TimeInForce, CustomID, ClientRate}}},
        {"CR", {.required = {OfferID, AccountID, BuySell, Amount, TradeID},
                .replaceableByNetQuantity = {TradeID, Amount},
                .optional = {NetQuantity, TimeInForce, CustomID, ClientRate}}},
        {"LE", {.required = {OfferID, AccountID, BuySell, Amount, Rate},
                .replaceableByNetQuantity = {Amount},
                .optional = {TimeInForce, CustomID, ClientRate, ContingencyGroupType, ContingencyID}}},
        {"SE", {.required = {OfferID, AccountID, BuySell, Amount, Rate},
                .replaceableByNetQuantity = {Amount},
                .optional = {TrailStep, TimeInForce, CustomID, ClientRate, ContingencyGroupType,
                             ContingencyID}}},
        {"L",  {.required = {OfferID, AccountID, TradeID, BuySell, Amount},
                .optional = {TimeInForce, CustomID, ClientRate}}},
        {"S",  {.required = {OfferID, AccountID, TradeID, BuySell, Amount},
                .optional = {TrailStep, TimeInForce, CustomID, ClientRate}}},

        {"EditOrder",                      {.required = {OrderID, AccountID},
                                            .optional = {Amount, TimeInForce, CustomID, ClientRate,
                                                         TrailStep}}},
        {"DeleteOrder",                    {.required = {OrderID}}},
        {"JoinToNewContingencyGroup",      {.required = {ContingencyGroupType},
                                            .childRequired = {AccountID, OrderID}}},
        {"JoinToExistingContingencyGroup", {.required = {ContingencyID, ContingencyGroupType},
                                            .childRequired = {AccountID, OrderID}}},
        {"RemoveFromContingencyGroup",     {.required = {OrderID, AccountID}}},
        {"SetSubscriptionStatus",          {.required = {OfferID, SubscriptionStatus}}},
        {"GetLastOrderUpdate",             {.required = {LookupField, LookupValue, AccountName}}},
    };
    // clang-format on
}

// Never destroyed: another thread may still ask for the catalog while the process exits.
SharedValue<const CommandParamCatalog>& processCatalog() {
    // The language runs this initialization once even if several threads arrive together, so they
    // share one slot. Setting the slot to null lets go of the catalog but leaves the slot usable.
    static auto* const slot = new SharedValue<const CommandParamCatalog>;
    return *slot;
}

}  // namespace

std::optional<Param> CommandParams::findAlternate(Param param) const {
    const auto& params = replaceableByNetQuantity;
    // For "CM", `TradeID` yields `NetQuantity` while `BuySell` yields nothing, so a missing
    // `BuySell` remains an error. For "OM" the list is empty and no parameter has an alternate.
    if (std::find(params.begin(), params.end(), param) == params.end()) return std::nullopt;
    return Param::NetQuantity;
}

CommandParamCatalog::CommandParamCatalog() : lists_(makeLists()) {}

// Two threads may each make one at first. The two are alike, so it does not matter which of them stays.
std::shared_ptr<const CommandParamCatalog> CommandParamCatalog::instance() {
    // The local pointer is the one returned, so the caller gets a live catalog even if another
    // thread empties the slot in the meantime. Reading the slot again after `set` could give null.
    auto catalog = processCatalog().get();
    if (!catalog) {
        catalog = std::make_shared<const CommandParamCatalog>();
        processCatalog().set(catalog);
    }
    return catalog;
}

const CommandParams& CommandParamCatalog::getParams(std::string_view listName) const {
    const auto found = lists_.find(listName);
    // Both branches are const lvalues of one type, so nothing is copied and the reference points
    // into the catalog. With the empty lists, the step `Required` succeeds and writes nothing.
    return found == lists_.end() ? none_ : found->second;
}

// The returned pointer is dropped at once; the slot keeps the catalog alive.
void registerCommandParams() { CommandParamCatalog::instance(); }

void destroyCommandParams() { processCatalog().set(nullptr); }

}  // namespace quillmark
