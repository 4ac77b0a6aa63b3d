#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/Numbers.h"
#include "common/Text.h"
#include "wire/Tags.h"
#include "wiremsg/FieldGroup.h"

namespace quillmark {

using NamedValues = std::map<std::string, std::string, std::less<>>;

/// The value of `name`; empty when there is none.
inline std::string_view valueOf(const NamedValues& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string_view() : found->second;
}

/// The text of a field, which lives as long as `group`; empty when the field is absent.
inline std::string_view readText(const wiremsg::IFieldGroup& group, tag::Tag field) {
    return textOrEmpty(group.getString(field));
}

/// 0 when the field is absent or no finite number: a server can send "inf" and "nan".
inline double readNumber(const wiremsg::IFieldGroup& group, tag::Tag field) {
    return finiteOrZero(group.getDouble(field));
}

/// Leaves `text` as it is when the field is absent.
inline void readIfPresent(const wiremsg::IFieldGroup& group, tag::Tag field, std::string& text) {
    if (const char* value = group.getString(field)) text = value;
}

/// The groups of a list, for a range-based `for`. An absent list has none.
class Groups {
public:
    struct Iterator {
        const wiremsg::IFieldGroup& operator*() const { return *current; }
        void operator++() { current = list->next(current); }
        bool operator==(const Iterator&) const = default;

        const wiremsg::IFieldGroupList* list;
        const wiremsg::IFieldGroup* current;
    };

    explicit Groups(const wiremsg::IFieldGroupList* list) : list_(list) {}
    Groups(const wiremsg::IFieldGroup& parent, tag::Tag field) : list_(parent.getGroupList(field)) {}

    bool isPresent() const { return list_ != nullptr; }
    /// Null when there is none.
    const wiremsg::IFieldGroup* first() const { return list_ ? list_->first() : nullptr; }

    Iterator begin() const { return {list_, first()}; }
    Iterator end() const { return {list_, nullptr}; }

private:
    const wiremsg::IFieldGroupList* list_;
};

/// Far more lists within lists than any real message has, and few enough for any thread's stack.
inline constexpr int kDeepestNesting = 64;

/// Whether `groups` and the lists within them under `field` make more than `levels` levels.
inline bool nestsTooDeeply(const Groups& groups, tag::Tag field, int levels = kDeepestNesting) {
    for (const auto& group : groups) {
        if (levels == 0 || nestsTooDeeply(Groups(group, field), field, levels - 1)) return true;
    }
    return false;
}

}  // namespace quillmark
