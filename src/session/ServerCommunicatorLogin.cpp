#include <utility>

#include "common/Messages.h"
#include "common/Numbers.h"
#include "session/InitMessageListener.h"
#include "session/PriceFeedLoginJob.h"
#include "session/ServerCommunicator.h"
#include "session/SessionLink.h"
#include "session/TradeDeskLoader.h"

namespace quillmark {
namespace {

// Tells the trading server to send no prices over this link.
constexpr int kOptionNoPrices = 1;

std::string dialectOf(const wiremsg::IUserSession& session) {
    return session.getLoginProperty("TransportProvider").value_or("");
}

}  // namespace

using enum QmkSessionStatusCode;

bool ServerCommunicator::adopt(Link& link, const UserSessionPtr& session) {
    if (ending_) return false;
    link.session = session;
    link.gate = std::make_shared<LinkGate>();
    session->subscribeStatusListener(makeStatusListener(link));
    return true;
}

bool ServerCommunicator::adoptTradingSession(const UserSessionPtr& session) {
    Lock lock(mutex_);
    const bool adopted = adopt(held_.trading, session);
    announce(std::move(lock));  // CONNECTING
    return adopted;
}

bool ServerCommunicator::adoptPriceSession(PriceAttempt attempt, const UserSessionPtr& session) {
    const Lock lock(mutex_);
    return attempt == priceAttempt_ && adopt(held_.price, session);
}

TradingSessionChoice ServerCommunicator::setSessionDescriptors(
    const std::vector<wiremsg::TradingSessionDesc>& offered) {
    Lock lock(mutex_);
    if (ending_) return {};
    held_.descriptors = qmkMake<CQmkSessionDescriptorCollection>(offered);
    if (offered.size() == 1 && !offered.front().pinRequired()) return {offered.front().getSubID(), ""};

    setStatus(TRADING_SESSION_REQUESTED);
    announce(std::move(lock));
    lock = Lock(mutex_);
    return std::exchange(held_.choice, {});
}

void ServerCommunicator::completeTradingLogin(const UserSessionPtr& session) {
    const auto provider = createProtocolProvider(dialectOf(*session), session);
    Lock lock(mutex_);
    if (ending_) return;
    held_.provider = provider;
    held_.trading.loggedIn = true;
    onTradingEvent(std::move(lock), held_.trading.missed);

    if (context_->priceUpdateMode == kNoPrices) session->setOption(kOptionNoPrices);
    auto link =
        std::make_shared<SessionLink>(weak_from_this(), context_, provider->getResponseReaderFactory());
    if (const auto desk =
            TradeDeskLoader(provider).loadFromLoginData(*session, tableManagerMode_, std::move(link))) {
        onInitDataReady(desk, createLoginRules(*session, *desk, *provider));
    } else {
        requestInitData(session, provider);
    }
}

void ServerCommunicator::requestInitData(const UserSessionPtr& session,
                                         const std::shared_ptr<IProtocolProvider>& provider) {
    std::shared_ptr<InitMessageListener> listener;
    {
        const Lock lock(mutex_);
        if (ending_) return;
        listener = std::make_shared<InitMessageListener>(weak_from_this(), provider, held_.trading.gate);
        held_.initListener = listener;
    }
    if (!listener->requestInitData(*session)) onLoginFailed("");
}

void ServerCommunicator::onInitDataReady(const QmkRef<TradeDesk>& desk, QmkRef<LoginRules> rules) {
    auto serverZone = TimeConverter::serverZoneOf(desk->systemProperties());
    const auto manager = qmkShare(&desk->tablesManager());

    Lock lock(mutex_);
    if (ending_) return;
    held_.desk = desk;
    held_.rules = std::move(rules);
    held_.provider->getResponseReaderFactory()->setTablesManager(manager);
    context_->instrumentUpdates->attach(manager, held_.provider->getNonChangedValue());
    context_->timeConverter->setServerZone(std::move(serverZone));
    if (context_->priceUpdateMode == kReceivePrices) {
        held_.priceTerminal = desk->systemProperties().find("EXT_PRICE_TERMINAL").value_or("");
    }
    // What arrives from now on waits in the messaging module until CONNECTED.
    if (held_.initListener) held_.trading.session->unsubscribeMessageListener(held_.initListener.get());
    held_.initListener.reset();
    proceedWhenReady(std::move(lock));
}

// Called when the trade desk is ready and when the trading link is back; whichever is later goes on.
void ServerCommunicator::proceedWhenReady(Lock lock) {
    if (ending_ || !held_.desk || held_.trading.down) return;
    held_.priceTerminal.empty() ? reportConnected(std::move(lock)) : startPriceFeedLogin(std::move(lock));
}

void ServerCommunicator::startPriceFeedLogin(Lock lock) {
    wiremsg::IUserSession& trading = *held_.trading.session;
    trading.setOption(kOptionNoPrices);
    const PriceAttempt attempt = ++priceAttempt_;
    PriceFeedLoginJob::Ticket ticket{url_, intToString(trading.getTraderID()), trading.getSessionID(),
                                     trading.getTradingSessionDesc().getSubID(), held_.priceTerminal};
    const auto job = std::make_shared<PriceFeedLoginJob>(shared_from_this(), attempt, std::move(ticket));
    priceJobs_.add(job);
    lock.unlock();
    if (!job->start()) onLoginFailed("", attempt);
}

void ServerCommunicator::completePriceFeedLogin(PriceAttempt attempt, const UserSessionPtr& session) {
    Lock lock(mutex_);
    if (ending_ || attempt != priceAttempt_) return;
    held_.price.loggedIn = true;

    QmkRef<ResponseReaderFactory> delegate;
    if (const std::string dialect = dialectOf(*session); dialect != dialectOf(*held_.trading.session)) {
        delegate = createResponseReaderFactory(dialect);
        delegate->setTablesManager(qmkShare(&held_.desk->tablesManager()));
    }
    held_.provider->getResponseReaderFactory()->setDelegate(std::move(delegate));

    const auto messageListener = held_.messageListener->listenerFor(held_.price.gate);
    if (const LinkEvent missed = held_.price.missed; missed == LinkEvent::None) {
        reportConnected(std::move(lock));
    } else {
        onPriceEvent(std::move(lock), missed);
    }
    session->subscribeMessageListener(messageListener);
}

void ServerCommunicator::reportConnected(Lock lock) {
    setStatus(CONNECTED);
    listenToTradingSession();
    announce(std::move(lock));
}

void ServerCommunicator::listenToTradingSession() {
    if (!std::exchange(listening_, true))
        held_.trading.session->subscribeMessageListener(
            held_.messageListener->listenerFor(held_.trading.gate));
}

void ServerCommunicator::onLoginFailed(const std::string& reason, std::optional<PriceAttempt> attempt) {
    Lock lock(mutex_);
    if (attempt && *attempt != priceAttempt_) return;
    end(std::move(lock), reason.empty() ? formatConnectError(url_) : reason);
}

}  // namespace quillmark
