/*
 * Decides whether an action is enabled, disabled or hidden, for one instrument or for none. The
 * status checks pass through `check`, which filters by system type, turns the name into an offer
 * id and runs the given rule. Rules about a code rest on `isGranted`, where an instrument's own
 * list comes before the general permissions. Net quantity depends on the loaded accounts and a
 * system property instead, and the trailing questions on `trailingMode_` alone.
 */
#include "trading/PermissionChecker.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "trading/TradingSystemType.h"

namespace quillmark {
namespace {

using enum InstrumentPermission;
using enum PermissionStatus;
using enum TrailingMode;

constexpr PermissionStatus enabledOrDisabled(bool granted) {
    return granted ? PERMISSION_ENABLED : PERMISSION_DISABLED;
}
constexpr PermissionStatus enabledOrHidden(bool granted) {
    return granted ? PERMISSION_ENABLED : PERMISSION_HIDDEN;
}

// One account of type "D", in either case, is enough. Missing rows are skipped, and an empty
// reader gives false.
bool anyRestrictsNetQuantity(IQmkAccountsTableResponseReader& accounts) {
    for (int index = 0; index < accounts.size(); ++index) {
        const auto account = qmkAdopt(accounts.getRow(index));
        if (account && equalsIgnoreCase(textOrEmpty(account->getMaintenanceType()), "D")) return true;
    }
    return false;
}

}  // namespace

PermissionChecker::PermissionChecker(TablesManager& tables, SystemProperties& properties,
                                     int tradingSystemType)
    : instruments_(qmkShare(&tables.instruments())),
      properties_(qmkShare(&properties)),
      systemType_(tradingSystemType),
      perInstrument_(*instruments_),
      global_(properties, tradingSystemType) {}

void PermissionChecker::loadNetQuantityRestriction(IQmkAccountsTableResponseReader& accounts) {
    // On `kDpSystemType` the restriction holds whatever the accounts say, and they are not read.
    netQuantityRestricted_ = systemType_ == kDpSystemType || anyRestrictsNetQuantity(accounts);
}

template <class Rule>
PermissionStatus PermissionChecker::check(const char* instrument, Rule rule) {
    // On any other system type every status check gives HIDDEN, before the name is looked at.
    if (systemType_ != kTpSystemType && systemType_ != kCpSystemType) return PERMISSION_HIDDEN;

    const std::string_view name = textOrEmpty(instrument);
    // A null or empty name asks about no instrument in particular, so the rule gets an empty
    // offer. A name that is given but not found is DISABLED and never reaches the rule.
    if (name.empty()) return rule(Offer());
    const InstrumentRecordPtr record = instruments_->findRecordByName(name);
    return record ? rule(Offer(parseInt(record->offerID))) : PERMISSION_DISABLED;
}

bool PermissionChecker::isGranted(Offer offer, int code) {
    // A question about no instrument in particular goes to the list of offer -1, which servers leave out
    // unless they mean it.
    constexpr int kNoOffer = -1;
    // Only `kTpSystemType` has lists per instrument. On `kCpSystemType` the set is null and the
    // general permissions decide.
    const IPermissionSet* const set =
        systemType_ == kTpSystemType ? perInstrument_.getPermissionSet(offer.value_or(kNoOffer)) : nullptr;
    const InstrumentPermission listed = set ? set->getPermission(code) : INSTRUMENT_PERMISSION_DEFAULT;
    // A missing set and a code left at the default both fall back to the general answer. An
    // explicit entry wins in either direction: a code that is denied here stays denied even if it
    // is granted in general.
    return listed == INSTRUMENT_PERMISSION_DEFAULT ? permissionByCode(code)
                                                   : listed == INSTRUMENT_PERMISSION_GRANTED;
}

// Needs the code and 171 together, and the instrument's list may override each. If it grants 88
// but denies 171, the answer is false.
bool PermissionChecker::passesTwoStages(Offer offer, int code) {
    return isGranted(offer, code) && isGranted(offer, 171);
}

// Uses the general answers only, so an instrument's own list has no effect here.
bool PermissionChecker::isCode171Only() {
    // Both are asked for every time, which settles the two answers together.
    const bool has171 = permissionByCode(171);
    const bool has172 = permissionByCode(172);
    return has171 && !has172;
}

// With an instrument given, 171 without 172 gives false whatever code 94 says. Without an
// instrument that test is left out, and 94 and 171 decide.
bool PermissionChecker::showsCode94(Offer offer) {
    return !(offer && isCode171Only()) && passesTwoStages(offer, 94);
}

// Builds on the test for 94, so whatever hides that hides this too.
bool PermissionChecker::showsCode88(Offer offer) { return showsCode94(offer) && passesTwoStages(offer, 88); }

// `check` also lets `kCpSystemType` through, and there the answer is DISABLED for every code.
PermissionStatus PermissionChecker::checkCode(Offer offer, int code) {
    return enabledOrDisabled(systemType_ == kTpSystemType && isGranted(offer, code));
}

PermissionStatus PermissionChecker::netQuantityStatus() {
    return enabledOrDisabled(!netQuantityRestricted_ && !global_.flagProperty("NET_QTY_ORDR_DISABLED"));
}

PermissionStatus PermissionChecker::checkCode88(const char* instrument) {
    return check(instrument, [this](Offer offer) { return enabledOrDisabled(passesTwoStages(offer, 88)); });
}

// The rule hides it in every case, yet a name that is not found still gives DISABLED, because
// `check` answers first.
PermissionStatus PermissionChecker::hiddenCheckA(const char* instrument) {
    return check(instrument, [](Offer) { return PERMISSION_HIDDEN; });
}

PermissionStatus PermissionChecker::checkCode87(const char* instrument) {
    return check(instrument, [this](Offer offer) { return checkCode(offer, 87); });
}

// Asks the same as `checkCode88` and also needs `showsCode94`, and a refusal hides the action
// instead of disabling it.
PermissionStatus PermissionChecker::checkCode88Gated(const char* instrument) {
    return check(instrument, [this](Offer offer) { return enabledOrHidden(showsCode88(offer)); });
}

PermissionStatus PermissionChecker::checkCode87Gated88(const char* instrument) {
    return check(instrument, [this](Offer offer) {
        // Code 88 decides whether the action is shown, and code 87 whether a shown one is enabled.
        return showsCode88(offer) ? checkCode(offer, 87) : PERMISSION_HIDDEN;
    });
}

PermissionStatus PermissionChecker::checkCode86(const char* instrument) {
    return check(instrument, [this](Offer offer) { return enabledOrDisabled(passesTwoStages(offer, 86)); });
}

PermissionStatus PermissionChecker::checkCode86Or87(const char* instrument) {
    // Needs 86 without 171, where `checkCode86` needs both.
    return check(instrument, [this](Offer offer) { return checkCode(offer, 86); });
}

PermissionStatus PermissionChecker::checkCode94(const char* instrument) {
    return check(instrument, [this](Offer offer) { return enabledOrHidden(showsCode94(offer)); });
}

PermissionStatus PermissionChecker::checkCode94Gated(const char* instrument) {
    return check(instrument, [this](Offer offer) {
        // Being shown already requires 94, so on `kTpSystemType` a shown action is enabled, while
        // on `kCpSystemType` it is shown but disabled.
        return showsCode94(offer) ? checkCode(offer, 94) : PERMISSION_HIDDEN;
    });
}

PermissionStatus PermissionChecker::checkCode98(const char* instrument) {
    // The rule drops the offer and asks about no instrument, so the name matters only in that an
    // unknown one gives DISABLED.
    return check(instrument, [this](Offer) { return checkCode(Offer(), 98); });
}

PermissionStatus PermissionChecker::checkCode107(const char* instrument) {
    return check(instrument, [this](Offer) { return checkCode(Offer(), 107); });
}

PermissionStatus PermissionChecker::checkContingencyA(const char* instrument) {
    return check(instrument, [this](Offer offer) {
        // The property is tested first and hides the action even where code 86 is granted.
        return global_.flagProperty("OCO_DISABLED") ? PERMISSION_HIDDEN : checkCode(offer, 86);
    });
}

PermissionStatus PermissionChecker::checkCode89(const char* instrument) {
    return check(instrument, [this](Offer) {
        return symbolSubscriptionEnabled_ ? checkCode(Offer(), 89) : PERMISSION_DISABLED;
    });
}

PermissionStatus PermissionChecker::checkNetQuantity(const char* instrument) {
    return check(instrument, [this](Offer) { return netQuantityStatus(); });
}

PermissionStatus PermissionChecker::checkNetQuantityGatedA(const char* instrument) {
    // Shown under the very condition that makes `showsCode94` false for a named instrument, so for
    // such an instrument the two do not appear together.
    return check(instrument,
                 [this](Offer) { return isCode171Only() ? netQuantityStatus() : PERMISSION_HIDDEN; });
}

// Accepts the modes of `isDynamicTrailingAllowedA` and one more that counts for stops alone.
// TRAILING_MODE_FLUCTUATE_AND_DYNAMIC passes this test and the fluctuating one below.
bool PermissionChecker::isDynamicTrailingStopAllowed() {
    return isDynamicTrailingAllowedA() || trailingMode_ == TRAILING_MODE_STOP_DYNAMIC;
}

bool PermissionChecker::isDynamicTrailingAllowedA() {
    return trailingMode_ == TRAILING_MODE_DYNAMIC || trailingMode_ == TRAILING_MODE_FLUCTUATE_AND_DYNAMIC;
}

bool PermissionChecker::isFluctuateTrailingStopAllowed() {
    return isFluctuateTrailingAllowedA() || trailingMode_ == TRAILING_MODE_STOP_USED;
}

bool PermissionChecker::isFluctuateTrailingAllowedA() {
    return trailingMode_ == TRAILING_MODE_FLUCTUATE || trailingMode_ == TRAILING_MODE_FLUCTUATE_AND_DYNAMIC;
}

}  // namespace quillmark
