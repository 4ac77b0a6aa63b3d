/*
 * Reads the server's refusal of a command; the sending direction only asserts.
 */
#include "wire/CVELTRequestReject.h"

#include "bwtool/Assert.h"

namespace quillmark {

OwnedGroup CVELTRequestReject::toFieldGroup(wiremsg::IUserSession& /*session*/) {
    assert_bw::isTrue(false, nullptr);  // Only a server rejects.
    return nullptr;
}

bool CVELTRequestReject::fromFieldGroup(const wiremsg::IFieldGroup& message) {
    // Checked before anything is stored, so a message of another type leaves the object as it was.
    if (readText(message, tag::kMsgType) != msgType::kRequestReject) return false;
    setRequestId(readText(message, tag::kRequestId));
    details_ = readText(message, tag::kRejectDetails);
    // Must precede the optional read, which overwrites it only when the message has a text.
    text_ = details_;
    readIfPresent(message, tag::kText, text_);
    number_ = message.getInt(tag::kRejectNumber);
    for (const auto& group : Groups(message, tag::kNamedValues)) {
        // A repeated name keeps its last value.
        fields_[std::string(readText(group, tag::kName))] = readText(group, tag::kValue);
    }
    return true;
}

}  // namespace quillmark
