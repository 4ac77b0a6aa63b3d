#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "wire/AFixObject.h"
#include "wire/GroupReading.h"

namespace quillmark {

/// A command of either dialect.
class CTradeSessionRequest : public AFixObject {
public:
    FixObjectType getType() const override { return FixObjectType::TRADE_SESSION_REQUEST; }
    bool fromFieldGroup(const wiremsg::IFieldGroup& /*message*/) override { return true; }

    virtual bool isRTMP() const = 0;
    virtual bool isBatch() const { return false; }

    /// Adds a field, or replaces its value.
    virtual void setField(std::string_view name, std::string_view value) = 0;
    /// Empty when there is no such field.
    virtual std::string_view getField(std::string_view name) const = 0;
    virtual NamedValues getFields() const = 0;

    const std::string& getParties() const { return parties_; }
    void setParties(std::string parties) { parties_ = std::move(parties); }

    int getCommandCode() const { return commandCode_; }
    void setCommandCode(int code) { commandCode_ = code; }

protected:
    static constexpr std::string_view kPartiesName = "Parties";

private:
    std::string parties_;
    int commandCode_ = -1;
};

}  // namespace quillmark
