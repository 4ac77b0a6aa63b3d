// Logs in to the simulated broker, opens a position, watches it as prices move, closes it and logs out.

#include <quillmark/Quillmark2.h>

#include <cstdio>
#include <stdexcept>

#include "Watcher.h"
#include "sim/Broker.h"

namespace {

using Param = QmkRequestParam;

// The cast is unchecked, so Table must be the class that belongs to the type. The manager's
// reference is dropped on return, while the table's passes to the caller.
template <class Table>
QmkRef<Table> getTable(IQmkSession& session, QmkTableType type) {
    const auto manager = qmkAdopt(session.getTableManager());
    return qmkAdopt(static_cast<Table*>(manager->getTable(type)));
}

/// Opens a position of 100,000, or closes the trade that is given.
void sendMarketOrder(IQmkSession& session, const char* accountId, const char* offerId, const char* buySell,
                     const char* closedTradeId = nullptr) {
    const auto factory = qmkAdopt(session.getRequestFactory());
    if (!factory) throw std::runtime_error("not connected");
    const auto order = qmkAdopt(factory->createValueMap());
    order->setString(Param::Command, "CreateOrder");
    order->setString(Param::OrderType, closedTradeId ? "CM" : "OM");
    order->setString(Param::AccountID, accountId);
    order->setString(Param::OfferID, offerId);
    order->setString(Param::TradeID, closedTradeId);
    order->setString(Param::BuySell, buySell);
    order->setInt(Param::Amount, 100'000);

    const auto request = qmkAdopt(factory->createRequestFromValueMap(order.get()));
    if (!request) throw std::runtime_error(factory->getLastError());
    session.sendRequest(request.get());
}

void printAccounts(IQmkAccountsTable& accounts) {
    std::printf("\n%-8s %10s %10s %14s\n", "Account", "Balance", "Equity", "Usable margin");
    QmkTableIterator position;
    // position carries the place in the table from call to call, and row.out() receives the next
    // row until getNextRow returns false.
    for (QmkRef<IQmkAccountTableRow> row; accounts.getNextRow(position, row.out());) {
        std::printf("%-8s %10.2f %10.2f %14.2f\n", row->getAccountID(), row->getBalance(), row->getEquity(),
                    row->getUsableMargin());
    }
}

void printOffers(IQmkOffersTable& offers) {
    std::printf("\n%-8s %10s %10s %14s\n", "Offer", "Bid", "Ask", "Pip cost");
    QmkTableIterator position;
    for (QmkRef<IQmkOfferTableRow> row; offers.getNextRow(position, row.out());) {
        // The asterisk takes the number of decimals from getDigits, so a bid of 1.1 with 5 digits
        // prints as 1.10000.
        std::printf("%-8s %10.*f %10.*f %14.4f\n", row->getInstrument(), row->getDigits(), row->getBid(),
                    row->getDigits(), row->getAsk(), row->getPipCost());
    }
}

// Plays one session from login to logout, and waits after each order or tick before it reads a
// table, so that it prints the values that followed. A step that fails throws and leaves the rest
// undone.
void trade(sim::Broker& broker) {
    const auto session = qmkAdopt(CQmkTransport::createSession());
    // Made before the login, so that it is there for the first status change, and after the
    // session, so that it is destroyed first.
    Watcher watcher(*session);
    session->useTableManager(QmkTableManagerMode::TABLES);
    session->login("demo", "demo", "sim://demo", "Demo");
    watcher.waitFor(QmkSessionStatusCode::CONNECTED);
    std::puts("Logged in.");

    const auto accounts = getTable<IQmkAccountsTable>(*session, QmkTableType::ACCOUNTS);
    const auto offers = getTable<IQmkOffersTable>(*session, QmkTableType::OFFERS);
    const auto trades = getTable<IQmkTradesTable>(*session, QmkTableType::TRADES);
    printAccounts(*accounts);
    printOffers(*offers);

    // An update replaces the row object, so a row is looked up again whenever its present values are wanted.
    const auto account = [&] { return qmkAdopt(accounts->getRow(0)); };
    const char* const euro = "1";

    sendMarketOrder(*session, account()->getAccountID(), euro, "B");
    watcher.waitForUpdate();
    // Kept for the closing order, which takes its account and trade ID from this row.
    const auto position = qmkAdopt(trades->getRow(0));
    if (!position) throw std::runtime_error("no position was opened");
    std::printf("\nBought %d EUR/USD at %.5f.\n", position->getAmount(), position->getOpenRate());

    std::printf("\n%-8s %10s %10s %14s\n", "Bid", "Points", "Profit", "Equity");
    for (const double bid : {1.09980, 1.10020, 1.10090, 1.10150}) {
        // The ask stays 0.0002 above the bid. A position that was bought is valued at the bid, so
        // the profit follows that price.
        broker.tick(euro, bid, bid + 0.0002);
        watcher.waitForUpdate();
        const auto now = qmkAdopt(trades->getRow(0));
        std::printf("%-8.5f %10.1f %10.2f %14.2f\n", now->getClose(), now->getPL(), now->getGrossPL(),
                    account()->getEquity());
    }

    // Sells the same 100,000 that was bought and names the trade, so the table must be empty
    // afterwards.
    sendMarketOrder(*session, position->getAccountID(), euro, "S", position->getTradeID());
    watcher.waitForUpdate();
    if (trades->size() != 0) throw std::runtime_error("the position is still open");
    std::puts("\nClosed the position.");
    printAccounts(*accounts);

    session->logout();
    // Waits for the logout to finish while the session, the watcher and the broker still exist.
    watcher.waitFor(QmkSessionStatusCode::DISCONNECTED);
    std::puts("\nLogged out.");
}

}  // namespace

int main() {
    try {
        // The broker must be up before trade logs in to its address. What start returns lives to
        // the end of this statement, so it outlasts the whole call.
        trade(*sim::Broker::start("sim://demo"));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The demo failed: %s\n", failure.what());
        return 1;
    }
}
