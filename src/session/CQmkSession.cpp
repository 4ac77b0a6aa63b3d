#include "session/CQmkSession.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/CallbackScope.h"
#include "common/Text.h"
#include "session/ReportUrl.h"
#include "wiremsg/ConnectionManager.h"

namespace quillmark {
namespace {

constexpr int kReportUnavailable = -1;
constexpr int kBufferTooSmall = -2;
constexpr int kNotLoggedIn = -3;

void switchDebugLogOff() {
    wiremsg::ConnectionManagerEx::setDebugLogFile(nullptr);
    wiremsg::ConnectionManagerEx::setDebug(0);
}

std::string copyOf(const char* text) { return std::string(textOrEmpty(text)); }

/// The sessions that the application holds, for the unload.
struct LiveSessions {
    std::mutex mutex;  // Guards `sessions`.
    std::vector<CQmkSession*> sessions;
};

LiveSessions& liveSessions() {
    static auto* const kLive = new LiveSessions;  // Never destroyed: sessions may outlive static objects.
    return *kLive;
}

/// A pointer to `context` with a count of its own, whose last copy keeps the promise.
std::shared_ptr<SessionContext> lend(const std::shared_ptr<SessionContext>& context,
                                     std::promise<void> returned) {
    return {context.get(), [kept = context, promise = std::move(returned)](SessionContext*) mutable {
                kept.reset();
                promise.set_value();
            }};
}

}  // namespace

CQmkSession::CQmkSession() {
    std::promise<void> returned;
    loanReturned_ = returned.get_future();
    loan_ = lend(context_, std::move(returned));
    switchDebugLogOff();
    LiveSessions& live = liveSessions();
    const std::scoped_lock lock(live.mutex);
    live.sessions.push_back(this);
}

// The callbacks that this waits for may still call the session, so it stays usable until they have ended.
CQmkSession::~CQmkSession() {
    {
        LiveSessions& live = liveSessions();
        const std::scoped_lock lock(live.mutex);
        std::erase(live.sessions, this);
    }
    const bool mayWait = !CallbackScope::isActive();
    std::unique_lock lock(mutex_);
    loan_.reset();
    auto last = std::exchange(communicator_, nullptr);
    threading::JobList jobs = std::exchange(jobs_, {});
    lock.unlock();
    {
        const CallbackScope scope;  // Keeps the end of the login from waiting without a limit.
        context_->announcer.unsubscribeAll();
        context_->responseListeners.clear();
        if (last) {
            last->abandon();
            jobs.add(last->takePriceFeedLogins());  // An ended login starts none.
        }
        last.reset();
    }
    // A thread that takes longer goes on alone: it holds all that it uses, and is joined when it ends.
    if (mayWait) {
        const auto deadline = threading::AThread::Clock::now() + threading::AThread::kStopWait;
        jobs.stop(deadline);
        // A job that was stopped before it started holds its login, and the context with it, until it goes.
        jobs = {};
        loanReturned_.wait_until(deadline);
    }
    switchDebugLogOff();
}

void CQmkSession::joinEndedThreadsOfAll() {
    LiveSessions& live = liveSessions();
    const std::scoped_lock lock(live.mutex);
    for (CQmkSession* const session : live.sessions) session->joinEndedThreads();
}

void CQmkSession::joinEndedThreads() {
    const std::scoped_lock lock(mutex_);
    jobs_.joinEnded();
    if (communicator_) communicator_->joinEndedPriceFeedLogins();
}

std::shared_ptr<ServerCommunicator> CQmkSession::communicator() const {
    const std::scoped_lock lock(mutex_);
    return communicator_;
}

template <class T>
T* CQmkSession::handOut(QmkRef<T> (ServerCommunicator::*getter)() const) const {
    const auto current = communicator();
    return current ? ((*current).*getter)().detach() : nullptr;
}

bool CQmkSession::isDisconnected() const {
    return !communicator_ || communicator_->getStatus() == QmkSessionStatusCode::DISCONNECTED;
}

void CQmkSession::login(const char* user, const char* password, const char* url, const char* connection) {
    LoginData data{copyOf(user), copyOf(password), copyOf(url), copyOf(connection)};
    std::unique_lock lock(mutex_);
    if (!loan_ || !isDisconnected()) return;
    const auto current = std::make_shared<ServerCommunicator>(loan_, data, tableManagerMode_);
    const auto job = std::make_shared<LoginJob>(current, std::move(data));
    // The login before has ended, and starts no more price logins.
    if (communicator_) jobs_.add(communicator_->takePriceFeedLogins());
    communicator_ = current;
    jobs_.add(job);
    lock.unlock();
    if (!job->start()) current->onLoginFailed("");
}

void CQmkSession::logout() {
    if (const auto current = communicator()) current->logout();
}

void CQmkSession::useTableManager(QmkTableManagerMode mode) {
    const std::scoped_lock lock(mutex_);
    if (isDisconnected()) tableManagerMode_ = mode;
}

void CQmkSession::subscribeSessionStatus(IQmkSessionStatus* listener) {
    if (listener) context_->announcer.subscribe(*listener);
}

void CQmkSession::unsubscribeSessionStatus(IQmkSessionStatus* listener) {
    if (listener) context_->announcer.unsubscribe(*listener);
}

void CQmkSession::subscribeResponse(IQmkResponseListener* listener) {
    if (listener) context_->responseListeners.append(*listener);
}

void CQmkSession::unsubscribeResponse(IQmkResponseListener* listener) {
    if (listener) context_->responseListeners.remove(*listener);
}

void CQmkSession::setTradingSession(const char* sessionId, const char* pin) {
    if (const auto current = communicator()) current->setTradingSession({copyOf(sessionId), copyOf(pin)});
}

void CQmkSession::sendRequest(IQmkRequest* request) {
    if (const auto current = communicator(); current && request) current->sendRequest(*request);
}

IQmkLoginRules* CQmkSession::getLoginRules() { return handOut(&ServerCommunicator::getLoginRules); }

IQmkSessionDescriptorCollection* CQmkSession::getTradingSessionDescriptors() {
    return handOut(&ServerCommunicator::getDescriptors);
}

IQmkRequestFactory* CQmkSession::getRequestFactory() {
    return handOut(&ServerCommunicator::getRequestFactory);
}

IQmkResponseReaderFactory* CQmkSession::getResponseReaderFactory() {
    return handOut(&ServerCommunicator::getResponseReaderFactory);
}

IQmkTableManager* CQmkSession::getTableManager() { return handOut(&ServerCommunicator::getTableManager); }

int CQmkSession::getReportURL(char* buffer, int size, IQmkAccountRow* account, double from, double to,
                              const char* format, const char* reportName, const char* language, int cp) {
    const auto current = communicator();
    const auto desk = current ? current->getTradeDesk() : nullptr;
    const auto trading = desk ? current->getTradingSession() : nullptr;
    if (!trading) return kNotLoggedIn;

    const std::string subId = trading->getTradingSessionDesc().getSubID();
    const auto url = buildReportUrl(
        *desk, {.sessionId = trading->getSessionID(),
                .connection = subId.empty() ? current->getConnectionName() : subId,
                .codePage = cp,
                .language = textOrEmpty(language),
                .format = textOrEmpty(format),
                .accountId = account ? std::optional(textOrEmpty(account->getAccountID())) : std::nullopt,
                .from = from,
                .to = to,
                .reportName = textOrEmpty(reportName)});
    if (!url) return kReportUnavailable;

    const int length = static_cast<int>(url->size());
    if (!buffer) return length + 1;
    if (length >= size) return kBufferTooSmall;
    std::copy_n(url->c_str(), length + 1, buffer);
    return length;
}

}  // namespace quillmark
