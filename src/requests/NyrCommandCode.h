#pragma once

#include <cstdint>

namespace quillmark {

/// The commands of the table protocol, by their numbers on the wire.
enum class NyrCommandCode : std::int32_t {
    SystemProperties = 3,
    Accounts = 5,
    Messages = 7,
    Offers = 9,
    Trades = 10,
    DeleteOrder = 19,
    EditOrder = 20,
    SubscriptionStatus = 24,
    CreateOrder = 34,
    TradesOfAccount = 44,
    Orders = 46,
    ClosedTrades = 67,
    ClosedTradesOfAccount = 70,
    LastOrderUpdate = 117,
    ContingencyGroup = 131,
    MarginRequirements = 138,
    Instruments = 139,
};

}  // namespace quillmark
