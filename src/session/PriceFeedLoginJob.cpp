/*
 * Logs in to the price server on its own thread with the ticket from the trading login. The
 * session is adopted, set up, connected and logged in, in that order, and then handed to the
 * communicator. The attempt goes along with every report, whether of success or of failure, so
 * that the communicator can tell which login it concerns.
 */
#include "session/PriceFeedLoginJob.h"

#include "wiremsg/ConnectionManager.h"
#include "wiremsg/GenericException.h"

namespace quillmark {
namespace {

// Tells the server to send nothing but prices over this link.
constexpr int kOptionPricesOnly = 1022;

}  // namespace

int PriceFeedLoginJob::run() {
    const auto communicator = std::move(communicator_);
    try {
        logIn(*communicator);
    } catch (const std::exception& failure) {
        communicator->onLoginFailed(failure.what(), attempt_);
    }
    return kRunOnce;
}

void PriceFeedLoginJob::logIn(ServerCommunicator& communicator) {
    const UserSessionPtr session =
        wiremsg::Owned<wiremsg::IUserSession>(wiremsg::ConnectionManagerEx::createUserSession(
            ticket_.url, ticket_.terminal, "PriceServer", "", "", "QMK2", ""));
    // When the session is not adopted, the job ends without reporting anything.
    if (!communicator.adoptPriceSession(attempt_, session)) return;

    // The descriptor is filled in by hand from the ticket and selected before connecting, whereas
    // the trading login picks one that the server offers.
    wiremsg::TradingSessionDesc terminal;
    terminal.setID("VELT");
    terminal.setSubID(ticket_.terminal);
    terminal.setName(ticket_.terminal);
    terminal.setDesc(ticket_.terminal);
    session->selectTradingSession(terminal);
    session->setOption(kOptionPricesOnly);

    if (!session->connect())
        throw wiremsg::GenericException("loadStationDescriptor of price feed server failed");
    if (session->loginPriceFeed(ticket_.sessionId, ticket_.subId, ticket_.traderId, 0) !=
        session->kLoggedIn) {
        throw wiremsg::GenericException(session->getLoginError());
    }
    communicator.completePriceFeedLogin(attempt_, session);
}

}  // namespace quillmark
