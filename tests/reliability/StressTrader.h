#pragma once

#include <atomic>
#include <mutex>
#include <random>
#include <stop_token>

#include "support/Client.h"

namespace quillmark::test {

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(engine_); }
    unsigned nextSeed() { return static_cast<unsigned>(engine_()); }

private:
    std::mt19937 engine_;
};

/// Moves one of the broker's prices.
void tickAtRandom(sim::Broker& broker, Dice& dice);

/// What the traders of one session share.
struct TradingFloor {
    /// How many more ticks and requests they may cause. Without a limit they would outrun the delivery.
    std::atomic<int> allowance{0};
    std::mutex factoryTurn;
};

/// One application thread, which uses the session at random and pays no heed to its status.
class StressTrader {
public:
    StressTrader(Client& client, TradingFloor& floor, unsigned seed)
        : client_(client), floor_(floor), dice_(seed) {}

    void operator()(const std::stop_token& stop);

private:
    void step();
    bool takeAllowance();
    QmkRef<IQmkTable> anyTable();
    void listenBriefly();
    void askPermissions();
    void sendOrder();

    Client& client_;
    TradingFloor& floor_;
    Dice dice_;
    QmkRef<IQmkTableManager> tables_;  // Of the latest login seen, which may have ended.
};

}  // namespace quillmark::test
