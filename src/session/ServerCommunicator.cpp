/*
 * Holds the state of one login, with its sessions, desk, provider and listeners, and takes it down
 * again when the login ends. The getters hand out references taken under the lock, so an object
 * stays valid for its caller even if the login ends at once. Every ending goes through end(),
 * which posts the reason, empties the holdings, closes the links and finally posts DISCONNECTED.
 * Status news is posted under the lock and announced after it is released.
 */
#include "session/ServerCommunicator.h"

#include <utility>

namespace quillmark {

using enum QmkSessionStatusCode;

ServerCommunicator::ServerCommunicator(std::shared_ptr<SessionContext> context, const LoginData& data,
                                       QmkTableManagerMode mode)
    : context_(std::move(context)), url_(data.url), connection_(data.connection), tableManagerMode_(mode) {
    held_.messageListener = std::make_shared<CMessageListener>(context_);
    setStatus(CONNECTING);
}

QmkSessionStatusCode ServerCommunicator::getStatus() const {
    const Lock lock(mutex_);
    return status_;
}

void ServerCommunicator::logout() {
    Lock lock(mutex_);
    // Without a provider there is nothing to log out from, and the call does nothing; abandon()
    // ends the login regardless.
    if (held_.provider) end(std::move(lock), DISCONNECTING);
}

void ServerCommunicator::abandon() { end(Lock(mutex_), DISCONNECTING); }

threading::JobList ServerCommunicator::takePriceFeedLogins() {
    const Lock lock(mutex_);
    // The caller receives the jobs and the list here is left empty, so no job is handed out twice.
    return std::exchange(priceJobs_, {});
}

void ServerCommunicator::joinEndedPriceFeedLogins() {
    const Lock lock(mutex_);
    priceJobs_.joinEnded();
}

bool ServerCommunicator::sendRequest(IQmkRequest& request) {
    auto* const own = dynamic_cast<BaseRequest*>(&request);
    Lock lock(mutex_);
    // A request that is not one of the library's own is refused, as is any request once the ending
    // has begun.
    if (!own || status_ != CONNECTED || ending_) return false;
    const UserSessionPtr session = held_.trading.session;
    const auto listener = held_.messageListener;
    // Sending happens outside the lock; the two local references keep the session and the listener
    // alive if disconnect() empties held_ meanwhile.
    lock.unlock();
    return listener->pendingRequests().send(*own, *session);
}

void ServerCommunicator::setTradingSession(TradingSessionChoice choice) {
    const Lock lock(mutex_);
    held_.choice = std::move(choice);
}

QmkRef<IQmkRequestFactory> ServerCommunicator::getRequestFactory() const {
    const Lock lock(mutex_);
    // New requests can still be created while the price session reconnects, although sendRequest()
    // refuses them until the status is CONNECTED again.
    const bool available = held_.provider && (status_ == CONNECTED || status_ == PRICE_SESSION_RECONNECTING);
    return available ? held_.provider->getRequestFactory() : nullptr;
}

QmkRef<IQmkResponseReaderFactory> ServerCommunicator::getResponseReaderFactory() const {
    const Lock lock(mutex_);
    return held_.provider && status_ == CONNECTED ? held_.provider->getResponseReaderFactory() : nullptr;
}

QmkRef<IQmkSessionDescriptorCollection> ServerCommunicator::getDescriptors() const {
    const Lock lock(mutex_);
    return held_.descriptors;
}

QmkRef<IQmkLoginRules> ServerCommunicator::getLoginRules() const {
    const Lock lock(mutex_);
    return held_.rules;
}

QmkRef<IQmkTableManager> ServerCommunicator::getTableManager() const {
    // getTradeDesk() takes the lock itself, so it must not be held here.
    const auto desk = getTradeDesk();
    return desk && tableManagerMode_ != QmkTableManagerMode::NONE ? qmkShare(&desk->tablesManager())
                                                                  : nullptr;
}

QmkRef<TradeDesk> ServerCommunicator::getTradeDesk() const {
    const Lock lock(mutex_);
    return held_.desk;
}

UserSessionPtr ServerCommunicator::getTradingSession() const {
    const Lock lock(mutex_);
    return held_.trading.session;
}

// Only queues the news; after the constructor, the caller holds the lock and has to announce()
// once it is done.
void ServerCommunicator::setStatus(QmkSessionStatusCode status) {
    status_ = status;
    context_->announcer.post(status);
}

// Takes over the caller's lock and releases it first, so that code run by the announcement can
// call back into this object.
void ServerCommunicator::announce(Lock lock) {
    lock.unlock();
    context_->announcer.announce();
}

// Only the first caller ends the login, and from then on nobody else posts a status.
void ServerCommunicator::end(Lock lock, StatusAnnouncer::News reason) {
    if (std::exchange(ending_, true)) return;
    // When the reason is not a status, status_ keeps its value until DISCONNECTED is set below.
    if (const auto* const status = std::get_if<QmkSessionStatusCode>(&reason)) status_ = *status;
    context_->announcer.post(std::move(reason));
    announce(std::move(lock));

    // Runs without the lock, since disconnect() takes it for itself.
    disconnect();

    lock = Lock(mutex_);
    setStatus(DISCONNECTED);
    announce(std::move(lock));
}

void ServerCommunicator::disconnect() {
    Lock lock(mutex_);
    // From here on the getters find nothing, while `held` keeps everything alive until the closing
    // below is done.
    const Holdings held = std::exchange(held_, {});
    lock.unlock();

    held.messageListener->close();
    close(held.price);
    if (held.provider) held.provider->getRequestFactory()->clearSessionLink();
    context_->instrumentUpdates->detach();
    if (held.desk) held.desk->tablesManager().disconnect();
    // Only a session that completed its login is prepared, and that has to come before it is
    // closed.
    if (held.trading.loggedIn) held.trading.session->prepareClose(1);
    close(held.trading);
    // Comes last because ClosedLinks expects closed gates.
    retire({&held.trading, &held.price});
}

void ServerCommunicator::close(const Link& link) {
    if (!link.session) return;
    link.gate->close();
    link.session->close();
}

void ServerCommunicator::retire(std::initializer_list<const Link*> links) {
    std::vector<ClosedLinks::Link> closed;
    // The pointers are copied, so a link that ClosedLinks keeps outlives `held`. A link that never
    // had a session is passed on too and dropped there.
    for (const Link* link : links) closed.push_back({link->session, link->gate});
    context_->closedLinks.retire(std::move(closed));
}

}  // namespace quillmark
