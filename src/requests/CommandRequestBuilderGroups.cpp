// The part of the builder that makes trees of requests.

#include <span>
#include <utility>

#include "common/Messages.h"
#include "common/Numbers.h"
#include "requests/CommandRequestBuilder.h"

namespace quillmark {
namespace {

constexpr std::string_view kContingencyTypeField = getWireParameterName(Param::ContingencyGroupType);

/// A type that the request already carries wins.
void setContingencyType(CommandRequest& request, int type) {
    if (!request.hasParam(kContingencyTypeField)) request.setParam(kContingencyTypeField, intToString(type));
}

}  // namespace

// All or nothing: an entry order must never go out without the stop that was meant to come with it.
QmkRef<CommandRequest> CommandRequestBuilder::buildChildren(NyrCommandCode code) {
    QmkRef<CommandRequest> parent = newRequest(code);
    for (const auto& entry : map_.getChildren()) {
        const ValueMap* childMap = ValueMap::from(entry.get());
        if (!childMap || !childMap->find(Param::Command)) return nullptr;
        const Command* command = findCommand(childMap->getText(Param::Command));
        if (!command || command->code != code) return nullptr;

        QmkRef<CommandRequest> child = CommandRequestBuilder(session_, catalog_, *childMap).build();
        if (!child) return nullptr;
        parent->addChild(std::move(child));
    }
    return parent;
}

QmkRef<CommandRequest> CommandRequestBuilder::buildBatch(NyrCommandCode code, int contingencyType) {
    QmkRef<CommandRequest> batch = buildChildren(code);
    if (!batch) return nullptr;
    for (const auto& child : batch->getChildren()) setContingencyType(*child, contingencyType);
    return batch;
}

QmkRef<CommandRequest> CommandRequestBuilder::buildCreateOTO() {
    QmkRef<CommandRequest> group = buildChildren(NyrCommandCode::CreateOrder);
    if (!group || group->getChildren().empty()) return group;

    const std::span children(group->getChildren());
    for (const auto& child : children.subspan(1)) {
        // A nested group waits for the primary through its first order.
        CommandRequest& waiting = child->getChildren().empty() ? *child : *child->getChildren().front();
        setContingencyType(waiting, kOto);
        waiting.setParam(getWireParameterName(Param::PrimaryQID), children.front()->getId());
    }
    return group;
}

QmkRef<CommandRequest> CommandRequestBuilder::buildJoin(const Command& command) {
    const ValueNode* typeValue = map_.find(Param::ContingencyGroupType);
    const int type = typeValue ? typeValue->toInt() : kNoGroup;

    if (!map_.getChildren().empty()) {
        if (auto join = buildJoinContingencyGroup(command, type)) return join;
        return buildBatch(command.code, type);  // The child maps may be whole commands of their own.
    }
    // Without a type, the server would take the command for a removal from the group.
    if (type == kNoGroup) {
        error_ = formatMissingParam(getPublicName(Param::ContingencyGroupType));
        return nullptr;
    }
    // Either join then carries nothing but the type.
    return buildSingle(command.code, "JoinToNewContingencyGroup", {Step::Required});
}

QmkRef<CommandRequest> CommandRequestBuilder::buildJoinContingencyGroup(const Command& command,
                                                                        int contingencyType) const {
    std::span memberMaps(map_.getChildren());
    const ValueNode* groupId = nullptr;
    if (command.kind == Kind::JoinExisting) {
        groupId = map_.find(Param::ContingencyID);
    } else if (contingencyType == kOto || contingencyType == kOtherGroupWithPrimary) {
        // The first order is the primary: it gives the group its ID and is not itself in the request.
        const ValueMap* primary = ValueMap::from(memberMaps.front().get());
        groupId = primary ? primary->find(Param::OrderID) : nullptr;
        memberMaps = memberMaps.subspan(1);
        if (!groupId || memberMaps.empty()) return nullptr;
    }

    const CommandParams& params = catalog_.getParams(command.name);
    QmkRef<CommandRequest> join = newRequest(command.code);
    for (const auto& memberMap : memberMaps) {
        QmkRef<CommandRequest> member = buildJoinMember(params, memberMap.get());
        if (!member) return nullptr;
        if (groupId) {
            member->setParam(getWireParameterName(Param::ContingencyID), groupId->toString());
            member->setParam(kContingencyTypeField, intToString(contingencyType));
        }
        join->addChild(std::move(member));
    }
    return join;
}

QmkRef<CommandRequest> CommandRequestBuilder::buildJoinMember(const CommandParams& params,
                                                              const IQmkValueMap* memberMap) const {
    const ValueMap* order = ValueMap::from(memberMap);
    if (!order) return nullptr;
    QmkRef<CommandRequest> member = newRequest(NyrCommandCode::ContingencyGroup);
    if (!CommandFieldWriter(map_, params, *member).write({Step::Required, Step::Optional})) return nullptr;
    if (!CommandFieldWriter(*order, params, *member).write({Step::ChildRequired})) return nullptr;
    return member;
}

}  // namespace quillmark
