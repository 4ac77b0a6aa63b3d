#pragma once

#include <string>
#include <utility>

#include "wire/AFixObject.h"
#include "wire/GroupReading.h"

namespace quillmark {

/// An update that consists of one text.
template <FixObjectType Type>
class TextMessage final : public AFixObject {
public:
    FixObjectType getType() const override { return Type; }

    bool fromFieldGroup(const wiremsg::IFieldGroup& message) override {
        text_ = readText(message, tag::kText);
        return true;
    }

    const std::string& getText() const { return text_; }
    /// Hands the text over without copying it.
    std::string takeText() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

/// "U60"
using CNyrMessage = TextMessage<FixObjectType::NYR_MESSAGE>;

/// A received "RM".
using CRTMPXmlMessage = TextMessage<FixObjectType::RTMP_XML_MESSAGE>;

}  // namespace quillmark
