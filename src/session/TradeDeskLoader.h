#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocols/IProtocolProvider.h"
#include "tables/ISessionLink.h"
#include "trading/TradeDesk.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

/// The reply that the server delivered with the login in place of a request with that code.
std::optional<std::string> findLoginData(const wiremsg::IUserSession& session, NyrCommandCode code);

/// Gathers the replies that a trade desk is filled from: out of the login data, or one by one as they answer
/// the initial requests. One thread uses it at a time.
class TradeDeskLoader {
public:
    explicit TradeDeskLoader(std::shared_ptr<IProtocolProvider> provider) : provider_(std::move(provider)) {}

    /// Null when the login data are incomplete.
    QmkRef<TradeDesk> loadFromLoginData(const wiremsg::IUserSession& session, QmkTableManagerMode mode,
                                        std::shared_ptr<ISessionLink> link);

    /// Brings `desk` up to date after a reconnect, if the new login data are complete.
    void refill(TradeDesk& desk, const wiremsg::IUserSession& session);

    /// The requests whose replies `onInitResponse` then waits for.
    std::vector<QmkRef<BaseRequest>> createInitRequests();

    /// The trade desk, once this is the last reply that was missing; else null.
    QmkRef<TradeDesk> onInitResponse(NyrCommandCode code, const std::string& text);

private:
    bool collectLoginData(const wiremsg::IUserSession& session, QmkTableManagerMode mode);
    bool isComplete() const { return texts_.size() == codes_.size(); }
    void fill(TradeDesk& desk);

    const std::shared_ptr<IProtocolProvider> provider_;
    std::vector<NyrCommandCode> codes_;  // What is needed, in the order of filling.
    std::map<NyrCommandCode, std::string> texts_;
};

}  // namespace quillmark
