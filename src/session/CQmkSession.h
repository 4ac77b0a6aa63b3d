#pragma once

#include <future>
#include <memory>
#include <mutex>

#include "common/JobList.h"
#include "quillmark/Session.h"
#include "session/LoginJob.h"
#include "session/ServerCommunicator.h"
#include "session/SessionContext.h"

namespace quillmark {

/// The application's handle. Only the application holds references to it; it passes each call on to the
/// current login or to what the logins share.
class CQmkSession final : public TThreadSafeAddRefImpl<IQmkSession> {
public:
    CQmkSession();
    ~CQmkSession() override;

    IQmkLoginRules* getLoginRules() override;
    void login(const char* user, const char* password, const char* url, const char* connection) override;
    void logout() override;
    void subscribeSessionStatus(IQmkSessionStatus* listener) override;
    void unsubscribeSessionStatus(IQmkSessionStatus* listener) override;
    IQmkSessionDescriptorCollection* getTradingSessionDescriptors() override;
    void setTradingSession(const char* sessionId, const char* pin) override;
    void subscribeResponse(IQmkResponseListener* listener) override;
    void unsubscribeResponse(IQmkResponseListener* listener) override;
    IQmkRequestFactory* getRequestFactory() override;
    IQmkResponseReaderFactory* getResponseReaderFactory() override;
    void sendRequest(IQmkRequest* request) override;
    IQmkTimeConverter* getTimeConverter() override { return QmkRef(context_->timeConverter).detach(); }
    void setPriceUpdateMode(int mode) override { context_->priceUpdateMode = mode; }
    int getPriceUpdateMode() override { return context_->priceUpdateMode; }
    double getServerTime() override { return context_->serverTime->getTime(); }
    int getReportURL(char* buffer, int size, IQmkAccountRow* account, double from, double to,
                     const char* format, const char* reportName, const char* language, int cp) override;
    IQmkTableManager* getTableManager() override;
    void useTableManager(QmkTableManagerMode mode) override;

    /// For the unload: joins the threads of every session that the application holds whose jobs have ended,
    /// as a process that never releases its session ends.
    static void joinEndedThreadsOfAll();

private:
    void joinEndedThreads();

    /// The latest login, which may have ended; null before the first.
    std::shared_ptr<ServerCommunicator> communicator() const;

    /// Asks the latest login for an object and hands it to the application.
    template <class T>
    T* handOut(QmkRef<T> (ServerCommunicator::*getter)() const) const;

    /// The caller holds mutex_.
    bool isDisconnected() const;

    const std::shared_ptr<SessionContext> context_ = std::make_shared<SessionContext>();
    std::future<void> loanReturned_;  // Ready once no thread can call a listener of the session any more.

    mutable std::mutex mutex_;  // Guards everything below.
    // The context as the logins get it. Null once the session is ending.
    std::shared_ptr<SessionContext> loan_;
    std::shared_ptr<ServerCommunicator> communicator_;
    threading::JobList jobs_;  // Of the logins, and of the logins to the price server that have ended.
    QmkTableManagerMode tableManagerMode_ = QmkTableManagerMode::NONE;
};

}  // namespace quillmark
