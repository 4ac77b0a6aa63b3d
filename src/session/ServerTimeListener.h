#pragma once

#include <atomic>
#include <string_view>

#include "common/RefCounted.h"
#include "common/Text.h"
#include "protocols/Cells.h"
#include "requests/Response.h"

namespace quillmark {

/// Keeps a session's server time, from the second field of every table-protocol update. Safe from any thread.
class ServerTimeListener final : public TThreadSafeAddRefImpl<IQmkResponseListener> {
public:
    void onRequestCompleted(const char* /*requestId*/, IQmkResponse* /*response*/) override {}
    void onRequestFailed(const char* /*requestId*/, const char* /*error*/) override {}

    void onTablesUpdates(IQmkResponse* response) override {
        const Response& update = *static_cast<Response*>(response);
        if (!update.carriesServerTime()) return;
        std::string_view text = update.getPayload();
        const std::size_t separator = text.find(';');
        if (separator == std::string_view::npos) return;
        text = text.substr(separator + 1, kLongestField);
        text = takeUntil(text, ';');
        setTime(parseDateCell(takeUntil(text, '\n')));  // The last cell of a row needs no ";".
    }

    double getTime() const { return time_.load(std::memory_order_relaxed); }
    void setTime(double time) { time_.store(time, std::memory_order_relaxed); }

private:
    static constexpr std::size_t kLongestField = 32;

    std::atomic<double> time_{0};
};

}  // namespace quillmark
