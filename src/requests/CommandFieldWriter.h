#pragma once

#include <array>
#include <span>
#include <string>

#include "requests/CommandParamCatalog.h"
#include "requests/CommandRequest.h"
#include "requests/ValueMap.h"

namespace quillmark {

/// One rule that checks some values of a map and writes their fields.
enum class Step {
    None,           ///< Fills up a list of steps.
    OpenStage,      ///< Marks an order that opens a position.
    CloseStage,     ///< Marks an order on an open trade.
    NetStage,       ///< `OpenStage` for the whole net position, else `CloseStage`.
    Required,       ///< The required parameters of the catalog.
    Optional,       ///< The optional ones.
    ChildRequired,  ///< Those that the catalog requires of a child map.
    RateRange,      ///< RateMin and RateMax.
    StopSide,       ///< On which side of the market a stop order waits.
    LimitSide,      ///< The same for a limit order.
    Attached,       ///< The stop, with its trailing step, and the limit that an order may bring along.
    Trailing,       ///< The order's own trailing step.
    Price,          ///< The order's own rate or peg.
    OptionalPrice,  ///< The same, which may be left out.
    Lookup,         ///< Which order of which account to look up.
};

using Steps = std::array<Step, 6>;

/// Writes the values of one map into the fields of one request.
class CommandFieldWriter {
public:
    CommandFieldWriter(const ValueMap& map, const CommandParams& params, CommandRequest& request)
        : map_(map), params_(params), request_(request) {}

    /// Takes the steps in order; false as soon as one fails.
    bool write(const Steps& steps);

    /// Why a step failed. Some give no reason.
    const std::string& getError() const { return error_; }

private:
    /// The two ways to give one price: as a rate, or as a peg.
    struct PriceParams {
        Param rate;
        Param pegType;
        Param pegOffset;
    };

    static constexpr PriceParams kOwnPrice{Param::Rate, Param::PegType, Param::PegOffset};
    static constexpr PriceParams kStopPrice{Param::RateStop, Param::PegTypeStop, Param::PegOffsetStop};
    static constexpr PriceParams kLimitPrice{Param::RateLimit, Param::PegTypeLimit, Param::PegOffsetLimit};

    bool take(Step step);

    bool addRequiredParams(std::span<const Param> required);
    bool addOptionalParams();
    bool addRateOrPeg(const PriceParams& price, bool required);
    bool addPeg(const PriceParams& price);
    bool addTrailingStep(Param trail, const PriceParams& price);
    bool addLookup();
    bool setStage(bool opens);
    bool setSide(bool stopKind);

    bool has(Param param) const { return map_.find(param) != nullptr; }
    /// Writes the parameter if the map has it, and tells whether it had.
    bool copy(Param param);
    bool fail(std::string error);

    const ValueMap& map_;
    const CommandParams& params_;
    CommandRequest& request_;
    std::string error_;
};

}  // namespace quillmark
