#pragma once

#include "wire/CTradeSessionRequest.h"

namespace quillmark {

/// A command of the RTMP dialect, "RM": one XML element whose attributes are the fields, ordered by name.
class CRTMPTradeSessionRequest : public CTradeSessionRequest {
public:
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;

    bool isRTMP() const override { return true; }
    void setField(std::string_view name, std::string_view value) override {
        fields_[std::string(name)] = value;
    }
    std::string_view getField(std::string_view name) const override { return valueOf(fields_, name); }
    NamedValues getFields() const override { return fields_; }

    /// Also sets the field "RequestId".
    void setRequestId(std::string_view id) override;
    void setCommand(std::string_view name) { command_ = name; }
    void setMethod(std::string_view method) { method_ = method; }

private:
    std::string buildXml() const;

    std::string command_;
    std::string method_ = "Send";
    NamedValues fields_;
};

class CRTMPChartSessionRequest final : public CRTMPTradeSessionRequest {
public:
    FixObjectType getType() const override { return FixObjectType::CHART_REQUEST; }
};

}  // namespace quillmark
