/*
 * Builds a session that is already logged in, with the help of a local server that greets, grants
 * the login and ignores every message.
 */
#pragma once

#include <memory>
#include <optional>

#include "wiremsg/ConnectionManager.h"
#include "wiremsg/Server.h"

namespace quillmark::test {

/// A messaging session "S1" of trader 77 in the trading session "TS"/"SUB". Its server never answers.
inline std::shared_ptr<wiremsg::IUserSession> loggedInSession() {
    using namespace wiremsg;
    struct SilentServer : IServer {
        std::optional<Greeting> onConnect(const std::shared_ptr<IPeer>&) override { return Greeting{}; }
        LoginAnswer onLogin(const std::shared_ptr<IPeer>&, const LoginRequest&) override {
            return {Grant{"S1", 77}};
        }
        void onMessage(const std::shared_ptr<IPeer>&, const IFieldGroup&) override {}
    };
    TradingSessionDesc description;
    description.setID("TS");
    description.setSubID("SUB");

    ConnectionManagerEx::init(1);
    registerServer("silent", std::make_shared<SilentServer>());
    Owned<IUserSession> session(ConnectionManagerEx::createUserSession("silent", "Demo", "user", "", "test"));
    session->connect();
    session->selectTradingSession(description);
    session->login("");
    // The name is no longer needed once the session is logged in. Taking it back lets the next
    // call register a server of its own under it.
    unregisterServer("silent");
    return session;
}

}  // namespace quillmark::test
