#pragma once

#include <quillmark/Quillmark2.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

/// Lets the main thread wait for what the library reports on its own threads.
/// A wait throws when the login or a request fails, or when nothing happens for ten seconds.
class Watcher {
public:
    /// The session keeps the listeners, and releases them when it goes.
    explicit Watcher(IQmkSession& session) {
        session.subscribeSessionStatus(qmkMake<StatusListener>(news_).get());
        session.subscribeResponse(qmkMake<ResponseListener>(news_).get());
    }

    void waitFor(QmkSessionStatusCode status) {
        waitUntil([&] { return news_->status == status; });
    }

    /// Waits for one more update message, which the live tables then already show.
    void waitForUpdate() {
        ++updatesAwaited_;
        waitUntil([&] { return news_->updates >= updatesAwaited_; });
    }

private:
    struct News {
        template <class Change>
        void report(Change change) {
            const std::scoped_lock lock(mutex);
            change();
            changed.notify_all();
        }

        std::mutex mutex;  // Guards everything below.
        std::condition_variable changed;
        QmkSessionStatusCode status = QmkSessionStatusCode::DISCONNECTED;
        int updates = 0;
        std::string error;
    };

    struct StatusListener : TThreadSafeAddRefImpl<IQmkSessionStatus> {
        explicit StatusListener(std::shared_ptr<News> target) : news(std::move(target)) {}

        void onSessionStatusChanged(QmkSessionStatusCode status) override {
            news->report([&] { news->status = status; });
        }
        void onLoginFailed(const char* error) override {
            news->report([&] { news->error = std::string("login failed: ") + error; });
        }

        const std::shared_ptr<News> news;
    };

    struct ResponseListener : TThreadSafeAddRefImpl<IQmkResponseListener> {
        explicit ResponseListener(std::shared_ptr<News> target) : news(std::move(target)) {}

        void onRequestCompleted(const char* /*requestId*/, IQmkResponse* /*response*/) override {}
        void onRequestFailed(const char* /*requestId*/, const char* error) override {
            news->report([&] { news->error = std::string("request failed: ") + error; });
        }
        void onTablesUpdates(IQmkResponse* /*response*/) override {
            news->report([&] { ++news->updates; });
        }

        const std::shared_ptr<News> news;
    };

    template <class Condition>
    void waitUntil(Condition done) {
        std::unique_lock lock(news_->mutex);
        const auto isOver = [&] { return done() || !news_->error.empty(); };
        if (!news_->changed.wait_for(lock, std::chrono::seconds(10), isOver))
            throw std::runtime_error("timed out");
        if (!news_->error.empty()) throw std::runtime_error(news_->error);
    }

    const std::shared_ptr<News> news_ = std::make_shared<News>();
    int updatesAwaited_ = 0;
};
