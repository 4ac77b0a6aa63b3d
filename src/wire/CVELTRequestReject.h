#pragma once

#include <string>

#include "wire/AFixObject.h"
#include "wire/GroupReading.h"

namespace quillmark {

/// The server's refusal of a command, "U52".
class CVELTRequestReject final : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::REQUEST_REJECT; }
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;
    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override;

    /// The reason. The details stand in for it when the server gave none.
    const std::string& getText() const { return text_; }
    const std::string& getDetails() const { return details_; }
    int getNumber() const { return number_; }
    const NamedValues& getFields() const { return fields_; }

private:
    std::string text_;
    std::string details_;
    int number_ = 0;
    NamedValues fields_;
};

}  // namespace quillmark
