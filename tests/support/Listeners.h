/*
 * Turns listener interfaces into objects whose reactions are std::functions, so a test can supply
 * lambdas instead of a class of its own. Each override calls the matching function directly, on
 * the thread that delivers the event. The functions are read without a lock, so replacing one
 * while events arrive would be a race.
 */
#pragma once

#include <quillmark/Quillmark2.h>

#include <functional>
#include <string>

// An application's listeners, made of functions. Set them before subscribing.

namespace quillmark::test {

struct StatusCallbacks : TThreadSafeAddRefImpl<IQmkSessionStatus> {
    void onSessionStatusChanged(QmkSessionStatusCode code) override { status(code); }
    void onLoginFailed(const char* error) override { loginFailed(error); }

    // Does nothing by default, because calling an empty std::function throws. The generic lambda
    // fits every signature used here.
    std::function<void(QmkSessionStatusCode)> status = [](auto...) {};
    std::function<void(const char*)> loginFailed = [](auto...) {};
};

struct ResponseCallbacks : TThreadSafeAddRefImpl<IQmkResponseListener> {
    void onRequestCompleted(const char* id, IQmkResponse* response) override { completed(id, response); }
    void onRequestFailed(const char* id, const char* error) override { failed(id, error); }
    void onTablesUpdates(IQmkResponse* response) override { updated(response); }

    // A callback that keeps the response takes a share of its own, as Client does with qmkShare().
    std::function<void(const char*, IQmkResponse*)> completed = [](auto...) {};
    std::function<void(const char*, const char*)> failed = [](auto...) {};
    std::function<void(IQmkResponse*)> updated = [](auto...) {};
};

struct TableCallbacks : TThreadSafeAddRefImpl<IQmkTableListener> {
    void onAdded(const char* key, IQmkRow* row) override { added(key, row); }
    void onChanged(const char* key, IQmkRow* row) override { changed(key, row); }
    void onDeleted(const char* key, IQmkRow* row) override { deleted(key, row); }
    void onStatusChanged(QmkTableStatus code) override { status(code); }
    void onEachRow(const char* key, IQmkRow* row) override { eachRow(key, row); }

    using RowCallback = std::function<void(const char*, IQmkRow*)>;
    RowCallback added = [](auto...) {};
    RowCallback changed = [](auto...) {};
    RowCallback deleted = [](auto...) {};
    RowCallback eachRow = [](auto...) {};
    std::function<void(QmkTableStatus)> status = [](auto...) {};
};

inline std::string nameOf(QmkSessionStatusCode status) {
    // The enumeration value is the index, so the order has to match it and values have to stay
    // within 0 to 7; 3 gives "CONNECTED".
    const char* const names[] = {
        "DISCONNECTED",  "CONNECTING",   "TRADING_SESSION_REQUESTED", "CONNECTED", "RECONNECTING",
        "DISCONNECTING", "SESSION_LOST", "PRICE_SESSION_RECONNECTING"};
    return names[static_cast<int>(status)];
}

}  // namespace quillmark::test
