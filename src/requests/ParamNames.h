#pragma once

#include <string_view>

#include "quillmark/ValueMap.h"

namespace quillmark {

using Param = QmkRequestParam::Key;

/// The fields of the table protocol that no parameter stands for.
namespace wireName {

inline constexpr std::string_view kTraderId = "TraderID";
inline constexpr std::string_view kStage = "Stage";
inline constexpr std::string_view kSide = "Side";
inline constexpr std::string_view kReportId = "ReportID";

}  // namespace wireName

struct ParamNames {
    Param param;
    std::string_view publicName;  ///< As error texts show it.
    std::string_view wireName;
};

inline constexpr ParamNames kParamNames[] = {
    {Param::AccountID, "AccountID", "AcctID"},
    {Param::OfferID, "OfferID", "OfferID"},
    {Param::TradeID, "TradeID", "TradeID"},
    {Param::BuySell, "BuySell", "BuySell"},
    {Param::Amount, "Amount", "Quantity"},
    {Param::Rate, "Rate", "Rate"},
    {Param::RateStop, "RateStop", "RateS"},
    {Param::RateLimit, "RateLimit", "RateL"},
    {Param::TrailStepStop, "TrailStepStop", "TrailUpdatePipsS"},
    {Param::TrailStep, "TrailStep", "TrailUpdatePips"},
    {Param::TimeInForce, "TimeInForce", "GTC"},
    {Param::CustomID, "CustomID", "QTXT"},
    {Param::OrderID, "OrderID", "OrderID"},
    {Param::PegOffsetStop, "PegOffsetStop", "PRICE_OFFSET_PIPS_S"},
    {Param::PegOffsetLimit, "PegOffsetLimit", "PRICE_OFFSET_PIPS_L"},
    {Param::PegTypeStop, "PegTypeStop", "PEG_TYPES"},
    {Param::PegTypeLimit, "PegTypeLimit", "PEG_TYPEL"},
    {Param::PegOffset, "PegOffset", "PRICE_OFFSET_PIPS"},
    {Param::PegType, "PegType", "PEG_TYPE"},
    {Param::NetQuantity, "NetQuantity", "NET_QTY_FLG"},
    {Param::OrderType, "OrderType", "OrderType"},
    {Param::RateMin, "RateMin", "Rate2"},
    {Param::RateMax, "RateMax", "RATE3"},
    {Param::ContingencyID, "ContingencyID", "CONTINGENCY_ID"},
    {Param::SubscriptionStatus, "SubscriptionStatus", "Status"},
    {Param::ClientRate, "ClientRate", "CLIENTRATE"},
    {Param::ContingencyGroupType, "ContingencyGroupType", "CONTINGENCY_TYPE"},
    {Param::PrimaryQID, "PrimaryQID", "PRIMARY_QID"},
    {Param::AccountName, "AccountName", "AcctReportID"},
};

/// Both names are empty for a parameter that is not listed.
constexpr ParamNames namesOf(Param param) {
    for (const ParamNames& names : kParamNames) {
        if (names.param == param) return names;
    }
    return {param, "", ""};
}

constexpr std::string_view getPublicName(Param param) { return namesOf(param).publicName; }

constexpr std::string_view getWireParameterName(Param param) { return namesOf(param).wireName; }

}  // namespace quillmark
