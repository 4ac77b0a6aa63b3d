/*
 * Runs the trading login on a thread of its own, from creating the session to handing it over
 * logged in. The session is adopted by the communicator before it connects; then the server's
 * version is checked, a trading session is chosen and the login itself is sent. Each step relies
 * on the one before it, and a failure leaves by an exception that run() turns into onLoginFailed.
 */
#include "session/LoginJob.h"

#include <algorithm>
#include <array>

#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "wiremsg/ConnectionManager.h"
#include "wiremsg/GenericException.h"

namespace quillmark {
namespace {

using wiremsg::GenericException;

constexpr std::string_view kProduct = "Pelorant";
constexpr std::array kApiVersion{1, 0, 3};

// Asks for the properties, instruments, offers, accounts and margins to come with the login.
constexpr std::string_view kLoginProperties = "EXTRA=3,139,9,5,138";

/// The server names the oldest API that it serves.
bool isServerVersionSupported(std::string_view version) {
    std::array<int, kApiVersion.size()> required{};
    // Each pass takes the next part, and the arrays then compare from the left: a server that
    // names 1.0.3 or 0.9.8 is accepted, one that names 1.1.0 is not.
    for (int& part : required) part = parseInt(takeUntil(version, '.'));
    return required <= kApiVersion;
}

void logIn(ServerCommunicator& communicator, const LoginData& data) {
    const UserSessionPtr session =
        wiremsg::Owned<wiremsg::IUserSession>(wiremsg::ConnectionManagerEx::createUserSession(
            data.url, data.connection, data.user, data.password, kProduct));
    // A refusal ends the job quietly, with neither a failure nor a completion reported.
    if (!communicator.adoptTradingSession(session)) return;
    if (!session->connect()) throw GenericException(formatConnectError(data.url));

    const std::string version = session->getServerProperty("version").value_or("");
    if (!isServerVersionSupported(version)) throw GenericException(formatMinVersion(version));

    const auto offered = session->getTradingSessionDescs();
    const TradingSessionChoice choice = communicator.setSessionDescriptors(offered);
    const auto chosen = std::find_if(offered.begin(), offered.end(), [&](const auto& candidate) {
        // The choice is matched by sub-id, and one that matches nothing offered, such as an empty
        // id, fails the login.
        return candidate.getSubID() == choice.id;
    });
    if (chosen == offered.end()) throw GenericException(formatWrongSystemId());
    session->selectTradingSession(*chosen);

    std::string properties(kLoginProperties);
    if (chosen->pinRequired()) {
        // The separator would let the PIN add login properties of its own.
        if (choice.pin.find(';') != std::string::npos) throw GenericException(formatUnsafePin());
        // With a PIN of 1234 the text becomes "EXTRA=3,139,9,5,138;PIN=1234".
        properties.append(";PIN=").append(choice.pin);
    }
    if (session->login(properties) != session->kLoggedIn) throw GenericException(session->getLoginError());
    communicator.completeTradingLogin(session);
}

}  // namespace

int LoginJob::run() {
    const auto communicator = std::move(communicator_);
    try {
        // The exchange leaves the job without the login data, and the temporary that holds them
        // goes when logIn returns or throws.
        logIn(*communicator, std::exchange(data_, {}));
    } catch (const std::exception& failure) {
        communicator->onLoginFailed(failure.what());
    }
    return kRunOnce;
}

}  // namespace quillmark
