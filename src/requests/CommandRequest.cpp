/*
 * Keeps a command as named fields or as a list of child commands, and makes wire objects from them
 * when it is sent. `createFieldGroup` starts the work: a request without children becomes a single
 * message, and one with children a batch that `appendToBatch` fills by walking the tree. These
 * methods only read what `setParam` and `addChild` stored, so both must be finished before threads
 * share the request.
 */
#include "requests/CommandRequest.h"

#include <algorithm>
#include <utility>

#include "common/Index.h"
#include "common/Text.h"
#include "requests/PartyLiaison.h"
#include "requests/ResponseFactory.h"
#include "wire/CTradeSessionRequestBatch.h"
#include "wire/CVELTCommand.h"
#include "wire/CVELTResponse.h"

namespace quillmark {
namespace {

constexpr std::string_view kClientTag = "qmk2";

}  // namespace

CommandRequest::CommandRequest(std::string id, NyrCommandCode code)
    : BaseRequest(std::move(id)), code_(code) {
    params_.reserve(kUsualCommandFields);
}

int CommandRequest::getChildrenCount() { return countOf(children_); }

IQmkRequest* CommandRequest::getChildRequest(int index) { return handOutAt(children_, index); }

bool CommandRequest::hasParam(std::string_view name) const {
    return std::any_of(params_.begin(), params_.end(),
                       [name](const NamedValue& param) { return equalsIgnoreCase(param.name, name); });
}

void CommandRequest::setParam(std::string_view name, std::string_view value) {
    for (NamedValue& param : params_) {
        // The match is exact, unlike that of `hasParam`: after "Rate", a call with "rate" appends
        // a second field.
        if (param.name == name) {
            param.value = value;
            return;
        }
    }
    params_.emplace_back(name, value);
}

// Each call writes wire objects of its own, so two threads can send the same request at once.
OwnedGroup CommandRequest::createFieldGroup(wiremsg::IUserSession& session) const {
    const QmkRef<CTradeSessionRequest> message = createTradeSessionRequest(code_);
    CVELTCommand command;
    // The command gets a raw pointer; `message` keeps the object alive until the group is written.
    command.setRequest(message.get());
    return command.toFieldGroup(session);
}

QmkRef<CTradeSessionRequest> CommandRequest::createTradeSessionRequest(NyrCommandCode code) const {
    QmkRef<CTradeSessionRequest> message;
    if (children_.empty()) {
        message = qmkShare(new CZNYRTradeSessionRequest);
        message->setParties(PartyLiaison(kClientTag).buildParties());
        for (const auto& [name, value] : params_) message->setField(name, value);
    } else {
        auto batch = qmkShare(new CTradeSessionRequestBatch);
        appendToBatch(*batch, code);
        message = std::move(batch);
    }
    // On a batch, these are the code and ID of the root. The messages inside carry the same code
    // but the IDs of their own requests.
    message->setCommandCode(static_cast<int>(code));
    message->setRequestId(getId());
    return message;
}

void CommandRequest::appendToBatch(CTradeSessionRequestBatch& batch, NyrCommandCode code) const {
    for (const auto& child : children_) {
        // Nested levels are flattened: a root with one order and a group of two gives a batch of
        // three messages, in tree order.
        if (child->children_.empty()) {
            batch.addRequest(child->createTradeSessionRequest(code));
        } else {
            child->appendToBatch(batch, code);
        }
    }
}

QmkRef<Response> CommandRequest::wrapReply(const CVELTResponse& reply) const {
    return qmkMake<CommandResponseImpl>(toResponseType(code_), getId(), reply.getText(), code_);
}

}  // namespace quillmark
