#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wiremsg/Object.h"

namespace wiremsg {

class IFieldGroupList;

/// The value of one field. It lives until its group is changed or freed.
class IFieldValue {
public:
    enum class Kind { Integer = 1, Text = 2, GroupList = 3, Number = 4 };

    virtual Kind getKind() const = 0;
    /// A number reads as its decimal text; a list as null.
    virtual const char* getString() const = 0;
    /// A text reads as the number that it begins with; a list as 0.
    virtual double getDouble() const = 0;
    /// Null unless the value is a list.
    virtual const IFieldGroupList* getGroupList() const = 0;

protected:
    ~IFieldValue() = default;
};

/// A message, or one group inside it: fields by tag, in the order in which they were first set. Setters copy
/// their arguments. Any number of threads may read a group that nobody changes.
class IFieldGroup : public IObject {
public:
    virtual void setString(std::string_view tag, std::string_view text) = 0;
    virtual void setInt(std::string_view tag, int value) = 0;
    virtual void setInt64(std::string_view tag, std::int64_t value) = 0;
    virtual void setDouble(std::string_view tag, double value) = 0;
    virtual void setGroupList(std::string_view tag, const IFieldGroupList& list) = 0;

    /// An absent field reads as null or 0. The conversions are those of `IFieldValue`.
    /// @{
    virtual const IFieldValue* getValue(std::string_view tag) const = 0;
    virtual const char* getString(std::string_view tag) const = 0;
    virtual int getInt(std::string_view tag) const = 0;
    virtual std::int64_t getInt64(std::string_view tag) const = 0;
    virtual double getDouble(std::string_view tag) const = 0;
    virtual const IFieldGroupList* getGroupList(std::string_view tag) const = 0;
    /// @}

    /// The tag of the field at `index`; null past the last one.
    virtual const char* getTag(std::size_t index) const = 0;
};

/// Groups in order. Walk it with `for (auto* g = list.first(); g; g = list.next(g))`.
class IFieldGroupList : public IObject {
public:
    /// Appends a copy of `group`.
    virtual void add(const IFieldGroup& group) = 0;
    /// Null when the list is empty.
    virtual const IFieldGroup* first() const = 0;
    /// The group after `current`, which is one of this list's; null at the end.
    virtual const IFieldGroup* next(const IFieldGroup* current) const = 0;
};

/// Makes the only groups and lists that the module accepts. The caller frees them. Safe from any thread.
class IMessageFactory {
public:
    virtual IFieldGroup* newFieldGroup() const = 0;
    virtual IFieldGroupList* newGroupList() const = 0;
    /// A group whose first field, tag 35, is `msgType`.
    virtual IFieldGroup* newMessage(std::string_view sessionId, std::string_view msgType) const = 0;

protected:
    ~IMessageFactory() = default;
};

}  // namespace wiremsg
