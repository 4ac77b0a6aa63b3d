/*
 * Chooses how to build a request from the command name in a map and, for a single order, from its
 * order type. `build` finds the table row of the command, and the row's kind, for some kinds
 * together with the presence of child maps, selects the method. Single requests with fields go
 * through `buildSingle`, where a `CommandFieldWriter` fills a new request. A failure comes back as
 * null, with the reason, if there is one, in `error_`.
 */
#include "requests/CommandRequestBuilder.h"

#include "common/Messages.h"
#include "common/Text.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

using enum Step;
using Code = NyrCommandCode;

// A row may list up to six steps. Places left over are zero-initialized to `Step::None`, the first
// enumerator, which succeeds and writes nothing.
struct OrderType {
    std::string_view name;
    Steps steps;
};

// The fields go out in the order of the steps.
constexpr OrderType kOrderTypes[] = {
    {"OM", {OpenStage, Required, Optional, Attached}},
    {"O", {OpenStage, Required, Optional, Attached}},
    {"OR", {OpenStage, RateRange, Required, Optional, Attached}},
    {"CM", {NetStage, Required, Optional, Attached}},
    {"C", {NetStage, Required, Optional, Attached}},
    {"CR", {NetStage, RateRange, Required, Optional, Attached}},
    {"SE", {OpenStage, Required, StopSide, Optional, Attached}},
    {"LE", {OpenStage, Required, LimitSide, Optional, Attached}},
    {"S", {CloseStage, Required, StopSide, Trailing, Optional, Price}},
    {"L", {CloseStage, Required, LimitSide, Optional, Price}},
};

}  // namespace

const CommandRequestBuilder::Command* CommandRequestBuilder::findCommand(std::string_view name) {
    // Static storage keeps the returned pointer valid after the call.
    static constexpr Command kCommands[] = {
        {"CreateOrder", Code::CreateOrder, Kind::Order},
        {"EditOrder", Code::EditOrder, Kind::Plain, {Required, Optional, OptionalPrice}},
        {"DeleteOrder", Code::DeleteOrder, Kind::Plain, {Required}},
        {"CreateOCO", Code::CreateOrder, Kind::Oco},
        {"CreateOTO", Code::CreateOrder, Kind::Oto},
        {"JoinToNewContingencyGroup", Code::ContingencyGroup, Kind::JoinNew},
        {"JoinToExistingContingencyGroup", Code::ContingencyGroup, Kind::JoinExisting},
        {"RemoveFromContingencyGroup", Code::ContingencyGroup, Kind::Plain, {Required}},
        {"SetSubscriptionStatus", Code::SubscriptionStatus, Kind::Plain, {Required}},
        {"UpdateMarginRequirements", Code::MarginRequirements, Kind::IgnoresChildren},
        {"GetLastOrderUpdate", Code::LastOrderUpdate, Kind::Plain, {Lookup}},
    };
    for (const Command& command : kCommands) {
        if (equalsIgnoreCase(command.name, name)) return &command;
    }
    error_ = name.empty() ? formatMissingParam("Command") : formatUnknownCommand(name);
    return nullptr;
}

QmkRef<CommandRequest> CommandRequestBuilder::build() {
    const Command* command = findCommand(map_.getText(Param::Command));
    if (!command) return nullptr;

    const bool hasChildren = !map_.getChildren().empty();
    switch (command->kind) {
        case Kind::Plain:
            // With children, the steps of this command are not run on the parent map. Each child
            // must then be a command with the same code, and gets the contingency type "0" unless
            // it already carries one.
            return hasChildren ? buildBatch(command->code, kNoGroup)
                               : buildSingle(command->code, command->name, command->steps);
        case Kind::Order: return hasChildren ? buildBatch(command->code, kNoGroup) : buildCreateOrder();
        // Without children there is nothing to group, so the map is read as a single order with an
        // order type of its own.
        case Kind::Oco: return hasChildren ? buildBatch(command->code, kOco) : buildCreateOrder();
        case Kind::Oto: return buildCreateOTO();
        case Kind::JoinNew:
        case Kind::JoinExisting: return buildJoin(*command);
        // No writer runs here: the request gets its code and a new ID, but no field from the map.
        case Kind::IgnoresChildren: return newRequest(command->code);
    }
    return nullptr;
}

QmkRef<CommandRequest> CommandRequestBuilder::newRequest(NyrCommandCode code) const {
    return qmkMake<CommandRequest>(newRequestId(session_), code);
}

QmkRef<CommandRequest> CommandRequestBuilder::buildSingle(NyrCommandCode code, std::string_view listName,
                                                          const Steps& steps) {
    QmkRef<CommandRequest> request = newRequest(code);
    CommandFieldWriter writer(map_, catalog_.getParams(listName), *request);
    if (writer.write(steps)) return request;
    // The partly filled request is dropped on return. The reason may be empty: an "OR" order
    // without `RateMin` fails that way.
    error_ = writer.getError();
    return nullptr;
}

QmkRef<CommandRequest> CommandRequestBuilder::buildCreateOrder() {
    const std::string_view name = map_.getText(Param::OrderType);
    for (const OrderType& type : kOrderTypes) {
        // The table's spelling is passed on, not the caller's, because the catalog's lookup is
        // case-sensitive: "om" matches here and is looked up as "OM".
        if (equalsIgnoreCase(type.name, name)) return buildSingle(Code::CreateOrder, type.name, type.steps);
    }
    error_ =
        name.empty() ? formatMissingParam(getPublicName(Param::OrderType)) : formatUnknownOrderType(name);
    return nullptr;
}

}  // namespace quillmark
