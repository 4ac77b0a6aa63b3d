/*
 * Reads the replies to commands in two dialects, which both end up as a request ID and a payload
 * in the shared base class. One finds the payload among the named values, the other in the
 * message's text field. A reply without a payload returns false, though what was read before stays
 * set.
 */
#include "wire/CVELTResponse.h"

#include "bwtool/Assert.h"

namespace quillmark {
namespace {

constexpr std::string_view kPayloadName = "NYR";

}  // namespace

OwnedGroup CVELTResponse::toFieldGroup(wiremsg::IUserSession& /*session*/) {
    assert_bw::isTrue(false, nullptr);  // Only a server replies.
    return nullptr;
}

bool CZNYRVELTResponse::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    if (readText(message, tag::kMsgType) != msgType::kResponse) return false;
    setRequestId(readText(message, tag::kRequestId));
    readIfPresent(message, tag::kRefMsgType, refMsgType_);

    bool hasPayload = false;
    for (const auto& group : Groups(message, tag::kNamedValues)) {
        const char* name = group.getString(tag::kName);
        // Must come before the comparison, because a string_view cannot be built from null.
        if (!name) continue;
        if (name == kPayloadName) {
            // The entry counts and not its text, so an empty value is still a payload.
            text_ = readText(group, tag::kValue);
            hasPayload = true;
        } else {
            setField(name, readText(group, tag::kValue));
        }
    }
    return hasPayload;
}

bool CRTMPVELTResponse::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    setRequestId(readText(message, tag::kRequestId));
    // The pointer is kept because only it tells an absent payload from an empty one.
    const char* payload = message.getString(tag::kText);
    text_ = textOrEmpty(payload);
    return payload != nullptr;
}

}  // namespace quillmark
