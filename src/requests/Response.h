#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "common/LinkGate.h"
#include "common/RefCounted.h"
#include "quillmark/Responses.h"
#include "requests/NyrCommandCode.h"
#include "wire/CLevel2MarketDataSnapshot.h"
#include "wire/Tags.h"

// A response never changes once it is shared, so any number of threads may read it.

namespace quillmark {

class Response : public TThreadSafeAddRefImpl<IQmkResponse> {
public:
    /// `messageType` is that of the update that the response is made from, one of `msgType`'s texts.
    Response(QmkResponseType type, std::string requestId, std::string payload,
             std::string_view messageType = {})
        : type_(type),
          requestId_(std::move(requestId)),
          payload_(std::move(payload)),
          messageType_(messageType) {}

    /// Null for null and for an object that is not the library's own.
    static Response* from(IQmkResponse* response) {
        // A tick is of exactly this class, which is far quicker to test.
        if (response && typeid(*response) == typeid(Response)) return static_cast<Response*>(response);
        return dynamic_cast<Response*>(response);
    }

    QmkResponseType getType() final { return type_; }
    const char* getRequestID() final { return requestId_.c_str(); }

    /// The text that the readers parse.
    const std::string& getPayload() const { return payload_; }

    /// "U60", "RM" or "W2" for an update; empty for a reply.
    std::string_view getMessageType() const { return messageType_; }

    /// Only a table-protocol update says what time it is at the server, in its header row. The text of an
    /// RTMP or level-2 update can hold a ";" that looks like one.
    bool carriesServerTime() const { return messageType_ == msgType::kUpdate; }

    /// Names the link that delivered the update, before the response is shared.
    void setOrigin(std::shared_ptr<const LinkGate> link) { origin_ = std::move(link); }

    /// False for an update from a link that its login has let go since: a newer link may have been applied.
    bool comesFromHeldLink() const { return !origin_ || origin_->isHeld(); }

private:
    const QmkResponseType type_;
    const std::string requestId_;
    const std::string payload_;
    const std::string_view messageType_;      // A constant text.
    std::shared_ptr<const LinkGate> origin_;  // Null for what no link delivered.
};

/// The reply to a command.
class CommandResponseImpl final : public Response {
public:
    CommandResponseImpl(QmkResponseType type, std::string requestId, std::string payload, NyrCommandCode code)
        : Response(type, std::move(requestId), std::move(payload)), code_(code) {}

    NyrCommandCode getCommandCode() const { return code_; }

private:
    const NyrCommandCode code_;
};

/// The reply to a request for price history.
class MarketDataSnapshotResponse final : public Response {
public:
    /// What is known of the history besides its text.
    struct Details {
        double time = 0;
        int number = 0;
        std::string symbol;
        int periodCode = 0;  ///< That of the request; 0 for ticks.
    };

    MarketDataSnapshotResponse(std::string requestId, std::string payload, Details details)
        : Response(QmkResponseType::MARKET_DATA_SNAPSHOT, std::move(requestId), std::move(payload)),
          details_(std::move(details)) {}

    double getTime() const { return details_.time; }
    int getNumber() const { return details_.number; }
    const std::string& getSymbol() const { return details_.symbol; }
    int getPeriodCode() const { return details_.periodCode; }

private:
    const Details details_;
};

/// An update whose prices come as a tree and not as text.
class Level2MarketDataSnapshotResponse final : public Response {
public:
    explicit Level2MarketDataSnapshotResponse(QmkRef<CLevel2MarketDataSnapshot> snapshot)
        : Response(QmkResponseType::TABLES_UPDATES, {}, {}, msgType::kLevel2Snapshot),
          snapshot_(std::move(snapshot)) {}

    const CLevel2MarketDataSnapshot& getSnapshot() const { return *snapshot_; }

private:
    const QmkRef<CLevel2MarketDataSnapshot> snapshot_;
};

}  // namespace quillmark
