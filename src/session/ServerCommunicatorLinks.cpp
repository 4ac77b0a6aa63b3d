#include <utility>

#include "common/CallbackScope.h"
#include "session/ServerCommunicator.h"
#include "session/TradeDeskLoader.h"

namespace quillmark {

using enum QmkSessionStatusCode;

class ServerCommunicator::CStatusListener final : public wiremsg::IUserSessionStatusListener {
public:
    CStatusListener(std::weak_ptr<ServerCommunicator> owner, const Link& link)
        : owner_(std::move(owner)), session_(link.session), gate_(link.gate) {}

    // The address that comes with a late status may by now be that of the next price session.
    void onSessionStatus(const wiremsg::IUserSession* /*session*/,
                         const wiremsg::ISessionStatus& status) override {
        const LinkEvent event = eventOf(status);
        const auto pass = gate_->enter();
        if (!pass || event == LinkEvent::None) return;
        const auto owner = owner_.lock();
        const auto session = session_.lock();
        if (owner && session) owner->onLinkEvent(session.get(), event);
    }

private:
    static LinkEvent eventOf(const wiremsg::ISessionStatus& status) {
        using Status = wiremsg::ISessionStatus;
        const Status::MessageCode message = status.getMessageCode();
        switch (status.getStatusCode()) {
            case Status::STATUSCODE_DISCONNECTED:
                return message == Status::MSGCODE_RECONNETING ? LinkEvent::Dropped : LinkEvent::None;
            case Status::STATUSCODE_LOGGEDIN:
                return message == Status::MSGCODE_CONNECTED ? LinkEvent::Restored : LinkEvent::None;
            case Status::STATUSCODE_RELOGIN_FAILED: return LinkEvent::ReloginFailed;
            case Status::STATUSCODE_EXPIRED:
            case Status::STATUSCODE_SHUTDOWN:
            case Status::STATUSCODE_FORCED_RELOGIN: return LinkEvent::Lost;
        }
        return LinkEvent::None;
    }

    const std::weak_ptr<ServerCommunicator> owner_;
    const std::weak_ptr<wiremsg::IUserSession> session_;
    const std::shared_ptr<LinkGate> gate_;
};

std::shared_ptr<wiremsg::IUserSessionStatusListener> ServerCommunicator::makeStatusListener(
    const Link& link) {
    return std::make_shared<CStatusListener>(weak_from_this(), link);
}

void ServerCommunicator::onLinkEvent(const wiremsg::IUserSession* session, LinkEvent event) {
    Lock lock(mutex_);
    const bool isTrading = session == held_.trading.session.get();
    if (ending_ || (!isTrading && session != held_.price.session.get())) return;

    Link& link = isTrading ? held_.trading : held_.price;
    if (!link.loggedIn) {
        // Nothing is announced for it yet, but its job must not go on to report a dead link as CONNECTED.
        link.missed = event == LinkEvent::Restored ? LinkEvent::None : event;
    } else if (isTrading) {
        onTradingEvent(std::move(lock), event);
    } else {
        onPriceEvent(std::move(lock), event);
    }
}

void ServerCommunicator::onTradingEvent(Lock lock, LinkEvent event) {
    if (event == LinkEvent::Dropped) {
        // A price login rests on the trading login, so it is made anew, even if it is still under way. Its
        // link is closed before RECONNECTING is posted, so that no listener hears of the reconnect while the
        // old price link still delivers.
        ++priceAttempt_;
        const Link price = std::exchange(held_.price, {});
        held_.trading.down = true;
        lock.unlock();
        close(price);
        retire({&price});
        lock.lock();
        // Only this thread reports the trading link, so its state stands; but the login may have ended.
        if (ending_) return;
        setStatus(RECONNECTING);
        announce(std::move(lock));
    } else if (event == LinkEvent::Restored && held_.trading.down) {
        handleTradingReconnect(std::move(lock));
    } else if (event == LinkEvent::Lost || event == LinkEvent::ReloginFailed) {
        end(std::move(lock), SESSION_LOST);
    }
}

void ServerCommunicator::handleTradingReconnect(Lock lock) {
    if (const QmkRef<TradeDesk> desk = held_.desk) {
        TradeDeskLoader loader(held_.provider);
        const UserSessionPtr session = held_.trading.session;
        lock.unlock();
        const CallbackScope scope;
        loader.refill(*desk, *session);
    }
    if (!lock) lock.lock();
    held_.trading.down = false;
    proceedWhenReady(std::move(lock));
}

void ServerCommunicator::onPriceEvent(Lock lock, LinkEvent event) {
    if (event == LinkEvent::Dropped) {
        held_.price.down = true;
        setStatus(PRICE_SESSION_RECONNECTING);
        announce(std::move(lock));
    } else if (event == LinkEvent::Restored && std::exchange(held_.price.down, false)) {
        reportConnected(std::move(lock));
    } else if (event == LinkEvent::Lost) {
        end(std::move(lock), SESSION_LOST);
    } else if (event == LinkEvent::ReloginFailed) {
        // The trading link goes on. The status has moved already, unless the drop came during the price
        // login.
        if (status_ != CONNECTED && status_ != PRICE_SESSION_RECONNECTING)
            setStatus(PRICE_SESSION_RECONNECTING);
        listenToTradingSession();  // No CONNECTED is coming that would let its waiting messages through.
        const Link price = std::exchange(held_.price, {});
        const UserSessionPtr trading = held_.trading.session;
        lock.unlock();
        close(price);
        retire({&price});
        trading->onPriceReloginFailed();
        context_->announcer.announce();
    }
}

}  // namespace quillmark
