/*
 * Maps the client's calls onto a Peer, which holds the link, the grant and the listeners. The
 * session itself keeps only the greeting, the chosen trading session and the last login error,
 * under its own mutex_, which it never holds while it calls the peer. connect fetches the greeting
 * and starts delivery, login sends the trading session selected before it, and the destructor
 * closes and then joins.
 */
#include "wiremsg/detail/UserSession.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "wiremsg/ConnectionManager.h"
#include "wiremsg/detail/Module.h"

namespace wiremsg::detail {
namespace {

// Empty means that the name is absent, which differs from a value that is an empty string.
std::optional<std::string> lookUp(const Properties& properties, std::string_view name) {
    const auto found = properties.find(name);
    if (found == properties.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// On its own delivery thread, the thread is handed on, and joined once this delivery has ended.
UserSession::~UserSession() {
    // The close must come first, since the delivery loop ends only when the peer is closed and a
    // join would otherwise wait for ever.
    close();
    peer_->joinDelivery();
}

bool UserSession::connect() {
    auto greeting = peer_->connect();
    if (!greeting) return false;
    // False on a repeated connect, so the peer is registered with the module once.
    if (peer_->startDelivery()) Module::instance().addDelivering(peer_);
    const std::scoped_lock lock(mutex_);
    greeting_ = std::move(*greeting);
    return true;
}

std::optional<std::string> UserSession::getServerProperty(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    return lookUp(greeting_.properties, name);
}

std::vector<TradingSessionDesc> UserSession::getTradingSessionDescs() const {
    const std::scoped_lock lock(mutex_);
    return greeting_.tradingSessions;
}

void UserSession::selectTradingSession(const TradingSessionDesc& description) {
    const std::scoped_lock lock(mutex_);
    selected_ = description;
}

TradingSessionDesc UserSession::getTradingSessionDesc() const {
    const std::scoped_lock lock(mutex_);
    return selected_;
}

int UserSession::login(std::string_view extra) {
    return logIn({getTradingSessionDesc(), std::string(extra), std::nullopt});
}

// Logs in with a ticket from another session instead of extra text; both ways end in logIn.
int UserSession::loginPriceFeed(std::string_view sessionId, std::string_view subId, std::string_view traderId,
                                int flags) {
    return logIn({getTradingSessionDesc(), "",
                  PriceTicket{std::string(sessionId), std::string(subId), std::string(traderId), flags}});
}

int UserSession::logIn(const LoginRequest& request) {
    const LoginAnswer answer = peer_->login(request);
    const std::scoped_lock lock(mutex_);
    // Stored after each attempt, so the reason of an earlier failure does not outlast a later
    // success. An answer without a grant gives 0.
    loginError_ = answer.reason;
    return answer.grant ? kLoggedIn : 0;
}

std::string UserSession::getLoginError() const {
    const std::scoped_lock lock(mutex_);
    return loginError_;
}

std::optional<std::string> UserSession::getLoginProperty(std::string_view name) const {
    return lookUp(peer_->grant()->loginProperties, name);
}

std::optional<std::string> UserSession::getLoginData(std::string_view code) const {
    return lookUp(peer_->grant()->loginData, code);
}

// The lambda passes on what the set gives up, so that the peer can release it after unlocking. The
// change also wakes the delivery thread, which can then hand out messages that waited for a first
// listener.
void UserSession::subscribeMessageListener(std::shared_ptr<IUserMessageListener> listener) {
    peer_->changeListeners([&](auto& messages, auto& /*statuses*/) { return messages.add(listener); });
}

void UserSession::unsubscribeMessageListener(const IUserMessageListener* listener) {
    peer_->changeListeners([&](auto& messages, auto& /*statuses*/) { return messages.remove(listener); });
}

void UserSession::subscribeStatusListener(std::shared_ptr<IUserSessionStatusListener> listener) {
    peer_->changeListeners([&](auto& /*messages*/, auto& statuses) { return statuses.add(listener); });
}

void UserSession::unsubscribeStatusListener(const IUserSessionStatusListener* listener) {
    peer_->changeListeners([&](auto& /*messages*/, auto& statuses) { return statuses.remove(listener); });
}

const IMessageFactory& UserSession::getMessageFactory() const {
    return ConnectionManagerEx::getMessageFactory();
}

// One counter serves all sessions, so ids such as R1 and R2 do not repeat within the process. The
// caller gives the text back through freeRequestID.
char* UserSession::createRequestID() {
    static std::atomic<std::uint64_t> last{0};
    const std::string id = 'R' + std::to_string(++last);
    // One more for the terminating zero: "R1" takes 3 characters.
    char* const text = new char[id.size() + 1];
    std::copy_n(id.c_str(), id.size() + 1, text);
    return text;
}

void UserSession::freeRequestID(char* requestId) { ConnectionManagerEx::freePointer(requestId); }

bool UserSession::send(const IFieldGroup& message) {
    // The local pointer keeps the server alive during the call, even if another thread closes the
    // link meanwhile.
    const auto server = peer_->reachableServer();
    if (server) server->onMessage(peer_, message);
    return server != nullptr;
}

void UserSession::onPriceReloginFailed() {
    if (const auto server = peer_->reachableServer()) server->onPriceReloginFailed(peer_);
}

}  // namespace wiremsg::detail
