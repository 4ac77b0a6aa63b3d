/*
 * Plays the server in a login and then says what it is told. The constructor prepares the grant,
 * onLogin hands it out and remembers the peer, push() sends to that peer unasked, and onMessage
 * answers requests with the current text. Both senders let go of mutex_ before they call the peer,
 * since a send may run callbacks that come back here on the same thread.
 */
#include "ScriptedServer.h"

#include "sim/Broker.h"

namespace quillmark::fuzz {

using Peer = std::shared_ptr<wiremsg::IPeer>;

ScriptedServer::ScriptedServer(const std::string& dialect, const wiremsg::Properties& loginData)
    : grant_{"S1", 7, sim::BrokerSettings().tradingSystemType} {
    const sim::Books books;
    grant_.loginProperties["TransportProvider"] = dialect;
    for (const int code : {3, 139, 9, 5, 138}) grant_.loginData[sim::number(code)] = *books.resultSet(code);
    if (dialect == "RTMP") {
        grant_.loginData["3"] = books.propertiesXml();
        grant_.loginData["139"] = grant_.loginData["9"] = books.pairsXml();
    }
    // Runs last so that the caller's texts win: a "3" in loginData replaces even the XML set
    // above.
    for (const auto& [code, text] : loginData) grant_.loginData[code] = text;
}

void ScriptedServer::push(const wiremsg::IFieldGroup& message) {
    std::unique_lock lock(mutex_);
    // Held weakly, so a push before the login or after the peer is gone does nothing.
    const Peer peer = peer_.lock();
    lock.unlock();
    if (peer) peer->send(message);
}

void ScriptedServer::answerWith(std::string_view text) {
    const std::scoped_lock lock(mutex_);
    answer_ = text;
}

std::optional<wiremsg::Greeting> ScriptedServer::onConnect(const Peer& peer) {
    if (peer->getClientInfo().service == "PriceServer") return std::nullopt;
    wiremsg::Greeting greeting{{{"version", sim::BrokerSettings().version}}};
    greeting.tradingSessions.emplace_back().setSubID("Main");
    return greeting;
}

wiremsg::LoginAnswer ScriptedServer::onLogin(const Peer& peer, const wiremsg::LoginRequest& /*request*/) {
    const std::scoped_lock lock(mutex_);
    peer_ = peer;
    return {grant_};
}

void ScriptedServer::onMessage(const Peer& peer, const wiremsg::IFieldGroup& request) {
    // The reply carries the id from field 112 or, without one, from 262. A request with neither
    // gets no answer.
    const char* const commandId = request.getString("112");
    const char* const id = commandId ? commandId : request.getString("262");
    if (!id) return;
    std::unique_lock lock(mutex_);
    const sim::Message reply = sim::reply(id, answer_, {{"55", "EUR/USD"}});
    lock.unlock();
    peer->send(*reply);
}

}  // namespace quillmark::fuzz
