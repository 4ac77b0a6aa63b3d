#include "reliability/StressTrader.h"

#include <thread>

#include "reliability/Reading.h"

namespace quillmark::test {
namespace {

constexpr const char* kOfferIds[] = {"1", "2", "3"};
constexpr int kUsualOpenTrades = 12;

}  // namespace

void tickAtRandom(sim::Broker& broker, Dice& dice) {
    const char* const id = kOfferIds[dice.below(3)];
    const sim::Offer opening = sim::Books().offers.at(id);
    const double bid = opening.bid + (dice.below(201) - 100) * opening.pointSize;
    broker.tick(id, bid, bid + (1 + dice.below(4)) * opening.pointSize);
}

void StressTrader::operator()(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (auto current = qmkAdopt(client_.session->getTableManager())) tables_ = std::move(current);
        if (tables_) step();
        std::this_thread::yield();
    }
}

void StressTrader::step() {
    const int choice = dice_.below(100);
    if (choice < 15) return readRows(*anyTable());
    if (choice < 20) return listenBriefly();
    if (choice < 30) return askPermissions();
    if (!takeAllowance()) return;
    if (choice < 75) return tickAtRandom(*client_.broker, dice_);
    // Seldom, because a refresh would cover up a lost update.
    if (choice < 76) return anyTable()->refresh();
    sendOrder();
}

bool StressTrader::takeAllowance() {
    int left = floor_.allowance;
    return left > 0 && floor_.allowance.compare_exchange_strong(left, left - 1);
}

QmkRef<IQmkTable> StressTrader::anyTable() {
    return qmkAdopt(tables_->getTable(kAllTables[dice_.below(std::size(kAllTables))]));
}

void StressTrader::listenBriefly() {
    const auto table = anyTable();
    const auto rows = qmkMake<TableCallbacks>();
    rows->changed = rows->eachRow = [](const char*, IQmkRow* row) { readCells(*row); };
    const auto statuses = qmkMake<StatusCallbacks>();
    const auto responses = qmkMake<ResponseCallbacks>();
    if (const auto readers = client_.readers()) {
        responses->updated = [readers](IQmkResponse* update) {
            qmkAdopt(readers->createTablesUpdatesReader(update));
        };
    }

    client_.session->subscribeSessionStatus(statuses.get());
    client_.session->subscribeResponse(responses.get());
    table->subscribeUpdate(QmkUpdateType::UPDATE, rows.get());
    table->subscribeEachRow(rows.get());
    table->forEachRow();
    table->unsubscribeEachRow(rows.get());
    table->unsubscribeUpdate(QmkUpdateType::UPDATE, rows.get());
    client_.session->unsubscribeResponse(responses.get());
    client_.session->unsubscribeSessionStatus(statuses.get());
}

void StressTrader::askPermissions() {
    const auto rules = qmkAdopt(client_.session->getLoginRules());
    const auto accounts = qmkAdopt(tables_->getTable(QmkTableType::ACCOUNTS));
    const auto account = qmkAdopt(static_cast<IQmkAccountsTable&>(*accounts).getRow(0));
    if (!rules) return;
    qmkAdopt(rules->getPermissionChecker())->checkCode88("EUR/USD");
    const auto settings = qmkAdopt(rules->getTradingSettingsProvider());
    settings->getMargin("GBP/USD", account.get());
    EXPECT_EQ(settings->getBaseUnitSize("EUR/USD", account.get()), 1000);
}

void StressTrader::sendOrder() {
    const auto factory = client_.requests();
    if (!factory) return;
    const auto trades = qmkAdopt(tables_->getTable(QmkTableType::TRADES));
    const auto trade =
        qmkAdopt(static_cast<IQmkTradesTable&>(*trades).getRow(dice_.below(2 * kUsualOpenTrades)));
    const auto order =
        trade ? marketOrder(*factory, trade->getOfferID(), *trade->getBuySell() == 'B' ? "S" : "B",
                            trade->getAmount(), trade->getTradeID())
              : marketOrder(*factory, kOfferIds[dice_.below(3)], dice_.below(2) ? "B" : "S",
                            1000 * (1 + dice_.below(100)));
    std::unique_lock turn(floor_.factoryTurn);
    const auto request = qmkAdopt(factory->createRequestFromValueMap(order.get()));
    turn.unlock();
    client_.session->sendRequest(request.get());
}

}  // namespace quillmark::test
