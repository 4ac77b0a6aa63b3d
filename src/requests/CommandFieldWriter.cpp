/*
 * Copies values from a map into the fields of a request by running a list of steps, each a small
 * rule that checks and writes. `write` hands the steps to `take`, which picks the rule, and most
 * fields reach the request through `copy`. The catalog's lists say which parameters the required
 * and optional rules handle. When a rule fails, the fields written before it stay in the request,
 * so a request whose `write` failed must be dropped.
 */
#include "requests/CommandFieldWriter.h"

#include <algorithm>
#include <utility>

#include "common/Messages.h"

namespace quillmark {

bool CommandFieldWriter::write(const Steps& steps) {
    return std::all_of(steps.begin(), steps.end(), [this](Step step) { return take(step); });
}

bool CommandFieldWriter::take(Step step) {
    switch (step) {
        case Step::None: return true;
        case Step::OpenStage: return setStage(/*opens=*/true);
        case Step::CloseStage: return setStage(/*opens=*/false);
        // Only the exact text "Y" writes the stage "O"; "N" or "y" writes "C".
        case Step::NetStage: return setStage(map_.getText(Param::NetQuantity) == "Y");
        case Step::Required: return addRequiredParams(params_.required);
        case Step::Optional: return addOptionalParams();
        case Step::ChildRequired: return addRequiredParams(params_.childRequired);
        // A missing bound fails the step without a reason, since `copy` sets no error.
        case Step::RateRange: return copy(Param::RateMin) && copy(Param::RateMax);
        case Step::StopSide: return setSide(/*stopKind=*/true);
        case Step::LimitSide: return setSide(/*stopKind=*/false);
        case Step::Attached:
            return addTrailingStep(Param::TrailStepStop, kStopPrice) &&
                   addRateOrPeg(kStopPrice, /*required=*/false) &&
                   addRateOrPeg(kLimitPrice, /*required=*/false);
        case Step::Trailing: return addTrailingStep(Param::TrailStep, kOwnPrice);
        case Step::Price: return addRateOrPeg(kOwnPrice, /*required=*/true);
        case Step::OptionalPrice: return addRateOrPeg(kOwnPrice, /*required=*/false);
        case Step::Lookup: return addLookup();
    }
    return false;
}

bool CommandFieldWriter::addRequiredParams(std::span<const Param> required) {
    for (const Param param : required) {
        if (copy(param)) continue;
        // A "CM" order without `TradeID` gets `NetQuantity` in its place. If `Amount` is missing
        // too, the same field is set again, which replaces its value and adds no second field.
        const std::optional<Param> alternate = params_.findAlternate(param);
        if (!alternate || !copy(*alternate)) return fail(formatMissingParam(getPublicName(param)));
    }
    return true;
}

bool CommandFieldWriter::addOptionalParams() {
    for (const Param param : params_.optional) copy(param);
    return true;
}

// Without any part of a peg, the rate decides: its absence fails only when the price is required,
// and then without a reason. A rate next to even one half of a peg is refused.
bool CommandFieldWriter::addRateOrPeg(const PriceParams& price, bool required) {
    if (!has(price.pegType) && !has(price.pegOffset)) return copy(price.rate) || !required;
    if (!has(price.rate)) return addPeg(price);
    return fail(formatEitherOrBoth(getPublicName(price.rate), getPublicName(price.pegType),
                                   getPublicName(price.pegOffset)));
}

bool CommandFieldWriter::addPeg(const PriceParams& price) {
    for (const Param half : {price.pegType, price.pegOffset}) {
        if (!has(half)) return fail(formatMustBeSpecified(getPublicName(half)));
    }
    const std::string_view type = map_.getText(price.pegType);
    if (type != "O" && type != "M") return fail(formatMustBeOorM(type));
    request_.setParam(getWireParameterName(price.pegType), type == "O" ? "0" : "1");
    return copy(price.pegOffset);
}

bool CommandFieldWriter::addTrailingStep(Param trail, const PriceParams& price) {
    if (!has(trail)) return true;
    // The step needs a price to trail: a rate, or a peg with both halves. A peg type without its
    // offset is already refused here.
    if (has(price.rate) || (has(price.pegType) && has(price.pegOffset))) return copy(trail);
    return fail(formatTrailStepEitherOrBoth(getPublicName(price.rate), getPublicName(price.pegType),
                                            getPublicName(price.pegOffset)));
}

bool CommandFieldWriter::addLookup() {
    for (const Param param : params_.required) {
        if (!has(param)) return fail(formatMissingParam(getPublicName(param)));
    }
    copy(Param::AccountName);
    request_.setParam(wireName::kReportId, map_.getText(Param::AccountName));
    // The name of this field comes from the map itself, so it replaces a field written above if
    // the names are equal.
    request_.setParam(map_.getText(Param::LookupField), map_.getText(Param::LookupValue));
    return true;
}

bool CommandFieldWriter::setStage(bool opens) {
    request_.setParam(wireName::kStage, opens ? "O" : "C");
    return true;
}

// A buy stop and a sell limit wait above the market; a sell stop and a buy limit below it.
bool CommandFieldWriter::setSide(bool stopKind) {
    const bool buying = map_.getText(Param::BuySell) == "B";
    // A buy stop compares true with true and gives "1", a sell limit false with false and also
    // "1"; a buy limit gives "-1". Any text but "B" counts as a sell.
    request_.setParam(wireName::kSide, buying == stopKind ? "1" : "-1");
    return true;
}

bool CommandFieldWriter::copy(Param param) {
    const ValueNode* value = map_.find(param);
    if (value) request_.setParam(getWireParameterName(param), value->toString());
    return value != nullptr;
}

bool CommandFieldWriter::fail(std::string error) {
    error_ = std::move(error);
    return false;
}

}  // namespace quillmark
