/*
 * Gets request IDs and new messages from the session, and collects groups into a list that is then
 * set on a parent message.
 */
#include "wire/GroupWriting.h"

#include <memory>

#include "common/Text.h"

namespace quillmark {

std::string newRequestId(wiremsg::IUserSession& session) {
    // The text must go back to the session that made it; the guard does so even if copying it
    // throws.
    const auto giveBack = [&session](char* text) { session.freeRequestID(text); };
    const std::unique_ptr<char, decltype(giveBack)> id(session.createRequestID(), giveBack);
    return std::string(textOrEmpty(id.get()));
}

OwnedGroup newMessage(const wiremsg::IUserSession& session, std::string_view type) {
    return OwnedGroup(session.getMessageFactory().newMessage(session.getSessionID(), type));
}

// The list is made from factory_, which must therefore stay declared before it.
GroupListWriter::GroupListWriter(const wiremsg::IUserSession& session)
    : factory_(session.getMessageFactory()), list_(factory_.newGroupList()) {}

OwnedGroup GroupListWriter::newGroup(TextFields fields) const {
    OwnedGroup group(factory_.newFieldGroup());
    for (const auto& [field, text] : fields) group->setString(field, text);
    return group;
}

void GroupListWriter::addNamedValue(std::string_view name, std::string_view value) {
    // Made on first use and then refilled, so each call must set both fields or the previous
    // entry's would remain.
    if (!namedValue_) namedValue_ = newGroup({});
    namedValue_->setString(tag::kName, name);
    namedValue_->setString(tag::kValue, value);
    add(*namedValue_);
}

}  // namespace quillmark
