/*
 * Values one point of an offer in its quote currency and converts that to the account currency.
 * The conversion uses a currency pair's own price when its base is the account currency, otherwise
 * a cross pair in either direction. A price with only one side travels through the arithmetic as
 * NaN, which makes the caller keep its last pip cost.
 */
#include "tables/PipCost.h"

#include <limits>

#include "tables/Figures.h"

namespace quillmark {
namespace {

std::string_view currencyCode(std::string_view text) { return text.substr(0, 3); }

/// 0 for an offer that has no price, and NaN for one that has only one side.
double midPrice(const OfferData& offer) {
    if (isPrice(offer.bid) != isPrice(offer.ask)) return std::numeric_limits<double>::quiet_NaN();
    return isPrice(offer.bid) ? (offer.ask + offer.bid) * 0.5 : 0;
}

std::string pairName(std::string_view base, std::string_view quote) {
    return std::string(base).append("/").append(quote);
}

/// 0 when no stored offer leads to that currency.
double toAccountCurrency(double amount, const OfferData& offer, const InstrumentRecord& instrument,
                         std::string_view account, ICrossRates& crossRates) {
    const std::string_view name = offer.instrument;
    const std::size_t slash = name.find('/');
    const std::string_view base = currencyCode(name.substr(0, slash));
    const std::string_view quote =
        currencyCode(slash == std::string_view::npos ? offer.contractCurrency : name.substr(slash + 1));

    if (quote == account) return amount;
    // With EUR/USD at 1.25 and a EUR account, 10 USD become 8 EUR.
    if (instrument.isCurrencyPair() && base == account) return amount / midPrice(offer);
    if (const auto cross = crossRates.findOfferByName(pairName(account, quote))) {
        // An instrument without a stored offer ends the search here; the reverse pair is not
        // tried.
        return *cross ? amount / midPrice(**cross) : 0;
    }
    if (const auto cross = crossRates.findOfferByName(pairName(quote, account))) {
        return *cross ? amount * midPrice(**cross) : 0;
    }
    return 0;
}

}  // namespace

std::optional<PipCost> computePipCost(const OfferData& offer, const InstrumentRecord& instrument,
                                      const AccountBase& account, ICrossRates& crossRates) {
    const int unitSize = instrument.isCurrencyPair() ? account.unitSize : instrument.lotSize;
    const double tradingUnit = static_cast<double>(offer.contractMultiplier) * unitSize;
    const double pipCost = toAccountCurrency(offer.pointSize * tradingUnit, offer, instrument,
                                             currencyCode(account.currency), crossRates);
    if (pipCost == 0) return std::nullopt;
    // If the quote currency is the account's, a point size of 0.0001 on 10000 units gives a pip
    // cost of 1 and 10000 units per pip cost.
    return PipCost{pipCost, tradingUnit / pipCost};
}

}  // namespace quillmark
