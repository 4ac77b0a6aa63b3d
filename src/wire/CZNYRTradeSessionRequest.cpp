/*
 * Keeps a command's named fields in a list and builds the command's message from them. The caller
 * sets the fields first; toFieldGroup then writes the session, request ID and command code, and
 * sends the fields in one list together with the request ID, a default custom text and the
 * parties. A request ID taken from the session stays with the object, so sending it again reuses
 * that ID.
 */
#include "wire/CZNYRTradeSessionRequest.h"

#include <algorithm>

#include "common/Numbers.h"
#include "common/Text.h"
#include "wire/BracketGroups.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

constexpr std::string_view kRequestIdName = "QID";
constexpr std::string_view kCustomTextName = "QTXT";
constexpr std::string_view kDefaultCustomText = "ZNTA";
constexpr std::string_view kUnchanged = "!=";  // As a custom text: send none, not even the default.

// A template so that the setter gets a mutable iterator and the getter a const one from the same
// search. Gives the end iterator when no name matches.
template <class Fields>
auto findField(Fields& fields, std::string_view name) {
    return std::find_if(fields.begin(), fields.end(),
                        [name](const NamedValue& field) { return equalsIgnoreCase(field.name, name); });
}

}  // namespace

OwnedGroup CZNYRTradeSessionRequest::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kCommand);
    writeTradingSession(session, *message);
    message->setString(tag::kRequestId, ensureRequestId(session));
    message->setString(tag::kCommand, intToString(getCommandCode()));

    GroupListWriter values(session);
    bool hasCustomText = false;
    for (const auto& [name, value] : fields_) {
        if (equalsIgnoreCase(name, kCustomTextName)) {
            // Set before the skip, or the default would be added after all. A QTXT of "abc" is
            // sent as it is, "!=" sends none, and a command without the field gets "ZNTA".
            hasCustomText = true;
            if (value == kUnchanged) continue;
        }
        values.addNamedValue(name, value);
    }
    // Relies on the ensureRequestId call above. The ID travels twice, as a field of the message
    // and as a named value.
    values.addNamedValue(kRequestIdName, getRequestId());
    if (!hasCustomText) values.addNamedValue(kCustomTextName, kDefaultCustomText);
    // Parties that do not parse are left out without an error; those that do are sent as their
    // original text.
    if (parseBracketGroups(getParties())) values.addNamedValue(kPartiesName, getParties());
    values.writeTo(*message, tag::kNamedValues);
    return message;
}

void CZNYRTradeSessionRequest::setField(std::string_view name, std::string_view value) {
    if (const auto field = findField(fields_, name); field != fields_.end()) {
        field->value = value;
    } else {
        fields_.add(name, value);
    }
}

std::string_view CZNYRTradeSessionRequest::getField(std::string_view name) const {
    const auto field = findField(fields_, name);
    // The view points into the stored value, so it must not be kept across a change of the fields.
    return field == fields_.end() ? std::string_view() : field->value;
}

NamedValues CZNYRTradeSessionRequest::getFields() const {
    NamedValues values;
    // The map sorts by name, so the order of the fields is lost here. No entry is, because
    // setField does not store two names that differ only in case.
    for (const auto& [name, value] : fields_) values.emplace(name, value);
    return values;
}

const std::string& CZNYRTradeSessionRequest::ensureRequestId(wiremsg::IUserSession& session) {
    if (getRequestId().empty()) setRequestId(newRequestId(session));
    return getRequestId();
}

void CZNYRTradeSessionRequest::writeTradingSession(const wiremsg::IUserSession& session,
                                                   wiremsg::IFieldGroup& message) {
    const wiremsg::TradingSessionDesc description = session.getTradingSessionDesc();
    message.setString(tag::kTradingSessionID, description.getID());
    message.setString(tag::kTradingSessionSubID, description.getSubID());
}

}  // namespace quillmark
