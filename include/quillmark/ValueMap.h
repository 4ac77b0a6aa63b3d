#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

/// The keys of `IQmkValueMap`. docs/guide.md lists which of them each command and order type takes.
struct QmkRequestParam {
    enum Key : std::int32_t {
        Command = 1,                ///< "CreateOrder", "EditOrder", "DeleteOrder", "CreateOCO", ...
        AccountID = 2,              ///< the key of an account
        OfferID = 3,                ///< the key of an offer
        TradeID = 4,                ///< the trade to close or to protect
        BuySell = 5,                ///< "B" or "S"
        Amount = 6,                 ///< the size of the order
        Rate = 7,                   ///< the price of the order
        RateStop = 8,               ///< the price of an attached stop
        RateLimit = 9,              ///< the price of an attached limit
        TrailStepStop = 10,         ///< the trailing step of an attached stop
        TrailStep = 11,             ///< the trailing step of the order itself
        TimeInForce = 12,           ///< how long the order stays in force
        CustomID = 13,              ///< your own text, which comes back as RequestTXT
        OrderID = 14,               ///< the key of an order
        PegOffsetStop = 15,         ///< the distance of a pegged stop, in points
        PegOffsetLimit = 16,        ///< the distance of a pegged limit, in points
        PegTypeStop = 17,           ///< "O" or "M"
        PegTypeLimit = 18,          ///< "O" or "M"
        PegOffset = 19,             ///< the distance of a pegged order, in points
        PegType = 20,               ///< "O" or "M"
        NetQuantity = 21,           ///< "Y" for the whole net position, in place of TradeID and Amount
        OrderType = 22,             ///< "OM", "O", "OR", "CM", "C", "CR", "SE", "LE", "S" or "L"
        RateMin = 23,               ///< the lower end of a range order
        RateMax = 24,               ///< the upper end of a range order
        ContingencyID = 25,         ///< the group to join
        SubscriptionStatus = 26,    ///< the new subscription status of an offer
        ClientRate = 27,            ///< the price that the user saw
        ContingencyGroupType = 28,  ///< 1 for OCO, 2 for OTO
        PrimaryQID = 29,            ///< written by "CreateOTO" itself
        AccountName = 30,           ///< the account of "GetLastOrderUpdate"
        LookupField = 31,           ///< the field by which "GetLastOrderUpdate" finds the order
        LookupValue = 32,           ///< that field's value
    };
};

/// Describes a command. Use it from one thread at a time; it may be reused, and outlives its session.
/// Setting a key again replaces its value.
class IQmkValueMap : public IAddRef {
public:
    /// Stores a copy of `text`; a null text removes the key.
    virtual void setString(int key, const char* text) = 0;
    /// Stores a number, which is sent with six decimals.
    virtual void setDouble(int key, double value) = 0;
    /// Stores a whole number.
    virtual void setInt(int key, int value) = 0;
    /// Stores a flag, which is sent as "true" or "false".
    virtual void setBoolean(int key, bool value) = 0;

    /// A copy that shares nothing with this map, children included. The caller releases it.
    virtual IQmkValueMap* clone() = 0;

    /// Releases the child maps; the values stay.
    virtual void clearChildren() = 0;
    /// The number of child maps.
    virtual int getChildrenCount() = 0;
    /// The child map at `index`, which the caller releases; null when out of range.
    virtual IQmkValueMap* getChild(int index) = 0;
    /// Appends `child` and takes a reference to it. Does nothing for null, or if a map would contain itself.
    virtual void appendChild(IQmkValueMap* child) = 0;
};
