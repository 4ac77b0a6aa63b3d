#pragma once

#include <memory>
#include <utility>

#include "common/AThread.h"
#include "session/LoginData.h"
#include "session/ServerCommunicator.h"

namespace quillmark {

/// Logs in to the trading server.
class LoginJob final : public threading::AThread {
public:
    LoginJob(std::shared_ptr<ServerCommunicator> communicator, LoginData data)
        : communicator_(std::move(communicator)), data_(std::move(data)) {}

private:
    int run() override;

    // Both are given up when the job starts, since the session keeps the finished job.
    std::shared_ptr<ServerCommunicator> communicator_;
    LoginData data_;
};

}  // namespace quillmark
