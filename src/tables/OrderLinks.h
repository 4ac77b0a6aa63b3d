#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "tables/GenericTables.h"

namespace quillmark {

/// Copies the rates of stop and limit orders to the trades and the waiting entry orders that they protect.
/// The row that gets a rate has its changed bit set, but announces nothing. Guarded by the table lock.
///
/// A working order belongs to the trade with its TradeID; one that is not working yet belongs to the entry
/// orders with its RequestID, when it has one. Among several, the one stored last counts.
class OrderLinks {
public:
    explicit OrderLinks(TradesTable& trades) : trades_(trades) {}

    /// For rows that are about to be stored.
    /// @{
    void applyOrdersToTrade(TradeRow& trade) const;
    void applyOrdersToEntry(OrderRow& entry) const;
    /// @}

    /// For the changes of the orders table.
    /// @{
    void linkOrderStopLimit(OrderRow& order);
    void replace(const OrderRow& old, OrderRow& order);
    void remove(const OrderRow& order);
    /// @}

    /// Makes the rate of `order` the Stop or the Limit of its trade, if that is stored.
    void passRateToTrade(const OrderData& order) const;

private:
    enum class Role { TradeStop, TradeLimit, EntryStop, EntryLimit, Entry };

    /// A group's role and ID, then the order of storing.
    using MemberKey = std::tuple<Role, std::string, std::uint64_t>;

    /// The orders that play one role for one trade ID or request ID.
    struct Group {
        bool operator==(const Group& other) const { return role == other.role && id == other.id; }

        MemberKey at(std::uint64_t sequence) const { return {role, id, sequence}; }

        Role role;
        const std::string& id;
    };

    static std::optional<Group> targetOf(const OrderData& order);
    template <class Visit>
    static void forEachGroupOf(const OrderData& order, Visit visit);

    void index(OrderRow& order);
    void unindex(const OrderRow& order);
    const OrderData* lastOf(Group group) const;
    double rateOf(Group group) const;
    void linkEntry(OrderRow& entry, Role role) const;
    void relink(std::optional<Group> target) const;

    TradesTable& trades_;
    // Sorted, not hashed: when the rows of a refresh come by rising ID, each lookup stays in the memory that
    // the one before it has touched.
    std::map<MemberKey, OrderRow*> members_;
    std::unordered_map<const OrderRow*, std::uint64_t> sequenceOf_;
    std::uint64_t lastSequence_ = 0;
};

}  // namespace quillmark
