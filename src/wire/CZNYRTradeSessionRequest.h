#pragma once

#include "bwtool/TVector.h"
#include "wire/CTradeSessionRequest.h"
#include "wire/NamedValue.h"

namespace quillmark {

/// A command of the table protocol, "U54". Its fields keep the place and the spelling that they were first
/// set with; their names are compared without regard to case.
class CZNYRTradeSessionRequest : public CTradeSessionRequest {
public:
    CZNYRTradeSessionRequest() { fields_.reserve(kUsualCommandFields); }

    /// Takes a request ID from `session` if it has none yet.
    OwnedGroup toFieldGroup(wiremsg::IUserSession& session) override;

    bool isRTMP() const override { return false; }
    void setField(std::string_view name, std::string_view value) override;
    std::string_view getField(std::string_view name) const override;
    NamedValues getFields() const override;

    int getFieldCount() const { return fields_.size(); }
    const std::string& getFieldName(int index) const { return fields_[index].name; }
    const std::string& getFieldValue(int index) const { return fields_[index].value; }

protected:
    const std::string& ensureRequestId(wiremsg::IUserSession& session);
    static void writeTradingSession(const wiremsg::IUserSession& session, wiremsg::IFieldGroup& message);

private:
    bwtool::TVector<NamedValue> fields_;
};

}  // namespace quillmark
