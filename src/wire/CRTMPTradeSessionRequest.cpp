#include "wire/CRTMPTradeSessionRequest.h"

#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

void appendXmlAttribute(std::string& xml, std::string_view name, std::string_view value) {
    xml.append(name).append("=\"");
    for (const char c : value) {
        switch (c) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '"': xml += "&quot;"; break;
            default: xml += c;
        }
    }
    xml += "\" ";
}

}  // namespace

OwnedGroup CRTMPTradeSessionRequest::toFieldGroup(wiremsg::IUserSession& session) {
    OwnedGroup message = newMessage(session, msgType::kRtmpMessage);
    message->setString(tag::kText, buildXml());
    message->setString(tag::kCommand, method_);
    return message;
}

void CRTMPTradeSessionRequest::setRequestId(std::string_view id) {
    CTradeSessionRequest::setRequestId(id);
    setField("RequestId", id);
}

std::string CRTMPTradeSessionRequest::buildXml() const {
    std::string xml = '<' + command_ + ' ';
    for (const auto& [name, value] : fields_) appendXmlAttribute(xml, name, value);
    appendXmlAttribute(xml, kPartiesName, getParties());
    return xml + "/>";
}

}  // namespace quillmark
