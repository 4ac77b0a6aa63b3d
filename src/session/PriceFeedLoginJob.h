#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/AThread.h"
#include "session/ServerCommunicator.h"

namespace quillmark {

/// Logs in to the price server that a trading server has named.
class PriceFeedLoginJob final : public threading::AThread {
public:
    /// What the trading login hands on.
    struct Ticket {
        std::string url;
        std::string traderId;
        std::string sessionId;
        std::string subId;
        std::string terminal;
    };

    PriceFeedLoginJob(std::shared_ptr<ServerCommunicator> communicator,
                      ServerCommunicator::PriceAttempt attempt, Ticket ticket)
        : communicator_(std::move(communicator)), attempt_(attempt), ticket_(std::move(ticket)) {}

private:
    int run() override;
    void logIn(ServerCommunicator& communicator);

    // Given up when the job runs, since the communicator keeps the job.
    std::shared_ptr<ServerCommunicator> communicator_;
    const ServerCommunicator::PriceAttempt attempt_;
    const Ticket ticket_;
};

}  // namespace quillmark
