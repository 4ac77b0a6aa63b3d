#pragma once

#include <string>
#include <string_view>

#include "wire/AFixObject.h"
#include "wire/GroupReading.h"

namespace quillmark {

/// The reply to a command, in either dialect.
class CVELTResponse : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::COMMAND_RESPONSE; }
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    virtual bool isRTMP() const = 0;

    /// The payload.
    const std::string& getText() const { return text_; }
    const std::string& getRefMsgType() const { return refMsgType_; }

    /// One of the values that came beside the payload; empty when absent.
    std::string_view getField(std::string_view name) const { return valueOf(fields_, name); }
    void setField(std::string_view name, std::string_view value) { fields_[std::string(name)] = value; }

protected:
    std::string text_;
    std::string refMsgType_;

private:
    NamedValues fields_;
};

/// "U55"
class CZNYRVELTResponse final : public CVELTResponse {
public:
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;
    bool isRTMP() const override { return false; }
};

/// "RR"
class CRTMPVELTResponse final : public CVELTResponse {
public:
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;
    bool isRTMP() const override { return true; }
};

}  // namespace quillmark
