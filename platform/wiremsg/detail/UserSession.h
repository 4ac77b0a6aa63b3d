/*
 * Declares the session object that a client holds, a thin front whose state is split in two. What
 * the server or the delivery thread also needs lives in the shared Peer, which may outlive the
 * session; what only the client asks for stays here under mutex_.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "wiremsg/Server.h"
#include "wiremsg/UserSession.h"
#include "wiremsg/detail/Peer.h"

namespace wiremsg::detail {

class UserSession final : public IUserSession {
public:
    // The peer stores this pointer while the session is still being built, which is harmless as it
    // only passes it to listeners later.
    explicit UserSession(ClientInfo info) : peer_(std::make_shared<Peer>(this, std::move(info))) {}
    ~UserSession() override;

    bool connect() override;
    std::optional<std::string> getServerProperty(std::string_view name) const override;
    std::vector<TradingSessionDesc> getTradingSessionDescs() const override;
    void selectTradingSession(const TradingSessionDesc& description) override;
    TradingSessionDesc getTradingSessionDesc() const override;
    // Options are combined with a bitwise or, so a later call adds to them and cannot clear one.
    void setOption(int option) override { peer_->addOptions(option); }

    int login(std::string_view extra) override;
    int loginPriceFeed(std::string_view sessionId, std::string_view subId, std::string_view traderId,
                       int flags) override;
    std::string getLoginError() const override;

    // The peer starts with an empty grant, so these getters work before login. Each call takes the
    // current grant, so two calls can straddle a relogin and see different ones.
    std::string getSessionID() const override { return peer_->grant()->sessionId; }
    int getTraderID() const override { return peer_->grant()->traderId; }
    int getTradingSystemType() const override { return peer_->grant()->tradingSystemType; }
    std::optional<std::string> getLoginProperty(std::string_view name) const override;
    std::optional<std::string> getLoginData(std::string_view code) const override;

    void subscribeMessageListener(std::shared_ptr<IUserMessageListener> listener) override;
    void unsubscribeMessageListener(const IUserMessageListener* listener) override;
    void subscribeStatusListener(std::shared_ptr<IUserSessionStatusListener> listener) override;
    void unsubscribeStatusListener(const IUserSessionStatusListener* listener) override;

    const IMessageFactory& getMessageFactory() const override;
    char* createRequestID() override;
    void freeRequestID(char* requestId) override;
    bool send(const IFieldGroup& message) override;

    void onPriceReloginFailed() override;
    // Only 1 asks for a logout; 0 or 2 does not. It takes effect at the next close, which may be
    // the destructor's.
    void prepareClose(int logout) override { logout_ = logout == 1; }
    void close() override { peer_->close(logout_); }

private:
    int logIn(const LoginRequest& request);

    // The pointer never changes, so it is read without mutex_.
    const std::shared_ptr<Peer> peer_;
    std::atomic<bool> logout_{false};

    mutable std::mutex mutex_;  // Guards everything below.
    Greeting greeting_;
    TradingSessionDesc selected_;
    std::string loginError_;
};

}  // namespace wiremsg::detail
