#pragma once

#include <string>
#include <string_view>

#include "bwtool/AObject.h"
#include "wiremsg/FieldGroup.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

enum class FixObjectType {
    MARKET_DATA_REQUEST = 0,
    MARKET_DATA_SNAPSHOT = 1,
    MARKET_DATA_REQUEST_REJECT = 2,
    TRADING_SESSION_STATUS = 3,
    TRADING_SESSION_STATUS_REQUEST = 4,
    TRADE_SESSION_REQUEST = 5,
    NYR_MESSAGE = 6,
    COMMAND_WRAPPER = 7,
    COMMAND_RESPONSE = 8,
    REQUEST_REJECT = 9,
    BATCH_REQUEST = 10,
    BATCH_RESPONSE = 11,
    RTMP_XML_MESSAGE = 12,
    LEVEL2_SNAPSHOT = 13,
    OBJECT_RESPONSE = 14,
    CHART_REQUEST = 15,
};

using OwnedGroup = wiremsg::Owned<wiremsg::IFieldGroup>;

/// One message of the wire. It starts at count 0, so hold it with `qmkShare`. It has no lock.
class AFixObject : public bwtool::AObject {
public:
    /// Tells the class, so that a `static_cast` may follow.
    virtual FixObjectType getType() const = 0;

    /// Writes a new message for `session`; null for a kind that is only ever received.
    virtual OwnedGroup toFieldGroup(wiremsg::IUserSession& /*session*/) { return nullptr; }

    /// Fills this object from `message`; false when the message cannot be read.
    virtual bool fromFieldGroup(const wiremsg::IFieldGroup& message) = 0;

    const std::string& getRequestId() const { return requestId_; }
    virtual void setRequestId(std::string_view id) { requestId_ = id; }

private:
    std::string requestId_;
};

}  // namespace quillmark
