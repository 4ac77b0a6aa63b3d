#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "wire/AFixObject.h"
#include "wire/Tags.h"

namespace quillmark {

/// A fresh request ID from `session`.
std::string newRequestId(wiremsg::IUserSession& session);

OwnedGroup newMessage(const wiremsg::IUserSession& session, std::string_view type);

/// Collects the groups of one list.
class GroupListWriter {
public:
    using TextFields = std::initializer_list<std::pair<tag::Tag, std::string_view>>;

    explicit GroupListWriter(const wiremsg::IUserSession& session);

    /// A group for the caller to add more fields to, and then to `add`.
    OwnedGroup newGroup(TextFields fields) const;

    void add(const wiremsg::IFieldGroup& group) { list_->add(group); }
    void add(TextFields fields) { add(*newGroup(fields)); }
    void addNamedValue(std::string_view name, std::string_view value);

    void writeTo(wiremsg::IFieldGroup& parent, tag::Tag field) const { parent.setGroupList(field, *list_); }

private:
    const wiremsg::IMessageFactory& factory_;
    wiremsg::Owned<wiremsg::IFieldGroupList> list_;
    OwnedGroup namedValue_;  // The list stores copies, so one group serves for every named value.
};

}  // namespace quillmark
