/*
 * Writes field groups as text and reads such text back, so that tests can state and compare whole
 * messages as strings. textOf() and takeGroup() both call themselves for the groups nested in
 * lists. The way back is not exact: textOf() writes no "#" or "%", so numbers in its output are
 * read as texts.
 */
#pragma once

#include <string>
#include <string_view>

#include "wiremsg/ConnectionManager.h"

// Field groups as text: "35=V|146={55=a}{55=b}|267={}". Braces hold one group of a list; "{}" is no group.

namespace quillmark::test {

inline std::string textOf(const wiremsg::IFieldGroup& group) {
    std::string text;
    for (std::size_t index = 0; const char* tag = group.getTag(index); ++index) {
        text.append(index == 0 ? "" : "|").append(tag).append("=");
        const wiremsg::IFieldGroupList* list = group.getGroupList(tag);
        if (!list) {
            text += group.getString(tag);
            continue;
        }
        // Without this an empty list would look like an empty text.
        if (!list->first()) text += "{}";
        for (auto* item = list->first(); item; item = list->next(item)) text += '{' + textOf(*item) + '}';
    }
    return text;
}

/// Reads one group off the front of `text`.
inline wiremsg::Owned<wiremsg::IFieldGroup> takeGroup(std::string_view& text) {
    // The view is the caller's own, so a nested call moves the outer one forward too. With no stop
    // left, this takes the whole rest.
    const auto takeBefore = [&text](const char* stops) {
        const std::string_view taken = text.substr(0, text.find_first_of(stops));
        text.remove_prefix(taken.size());
        return taken;
    };
    const auto skip = [&text](char c) {
        const bool found = text.starts_with(c);
        if (found) text.remove_prefix(1);
        return found;
    };
    const auto& factory = wiremsg::ConnectionManagerEx::getMessageFactory();
    wiremsg::Owned<wiremsg::IFieldGroup> group(factory.newFieldGroup());
    do {
        const std::string_view tag = takeBefore("=");
        skip('=');
        if (text.starts_with('{')) {
            const wiremsg::Owned<wiremsg::IFieldGroupList> list(factory.newGroupList());
            for (; skip('{'); skip('}')) {
                // The inner call stops before the "}" that the loop then skips. For "{}" there is
                // nothing to add, and the list stays empty.
                if (!text.starts_with('}')) list->add(*takeGroup(text));
            }
            group->setGroupList(tag, *list);
        } else if (skip('#')) {
            group->setDouble(tag, std::stod(std::string(takeBefore("|}"))));
        } else if (skip('%')) {
            group->setInt(tag, std::stoi(std::string(takeBefore("|}"))));
        } else {
            group->setString(tag, takeBefore("|}"));
        }
    } while (skip('|'));
    return group;
}

/// A value is a text, unless "#" makes it a number or "%" an integer.
inline wiremsg::Owned<wiremsg::IFieldGroup> groupOf(std::string_view text) { return takeGroup(text); }

}  // namespace quillmark::test
