/*
 * Acts as the server for its clients and lets its owner move prices, drop links and force
 * failures. onConnect adds a client, onLogin marks it as logged in, and onClose removes it.
 * Requests arrive in onMessage and are answered from books_, while tick and push send unasked.
 * mutex_ guards the clients, the books and the pending rejection; the hooks in settings_ run
 * before it is taken.
 */
#include "sim/Broker.h"

#include <algorithm>
#include <utility>

namespace sim {
namespace {

using wiremsg::IPeer;
using Peer = std::shared_ptr<IPeer>;

constexpr const char* kSessionId = "S1";
constexpr int kCreateOrder = 34;
constexpr int kOptionNoPrices = 1;

// Any service name but PriceServer counts as trading.
Link linkOf(const IPeer& peer) {
    return peer.getClientInfo().service == "PriceServer" ? Link::Price : Link::Trading;
}

}  // namespace

std::shared_ptr<Broker> Broker::start(const std::string& url, BrokerSettings settings) {
    auto broker = std::make_shared<Broker>(std::move(settings));
    wiremsg::registerServer(url, broker);
    return broker;
}

Broker::Broker(BrokerSettings settings) : settings_(std::move(settings)) {
    // Reads settings_, since the parameter has been moved from. Properties overwrite the defaults,
    // whereas insert below keeps an existing offer when the ids collide.
    for (const auto& [name, value] : settings_.properties) books_.properties[name] = value;
    books_.offers.insert(settings_.offers.begin(), settings_.offers.end());
}

// A peer refuses messages while its link is not up; they are held in order until restore sends
// them again.
void Broker::Client::send(const Message& message) {
    if (!peer->send(*message)) held.push_back(message);
}

// The action gets references into clients_ under mutex_, so it must not add or remove clients.
template <class Action>
void Broker::forEachClient(Link link, Action action) {
    const std::scoped_lock lock(mutex_);
    for (Client& client : clients_) {
        if (client.link == link) action(client);
    }
}

void Broker::tick(const std::string& offerId, double bid, double ask) {
    const std::scoped_lock lock(mutex_);
    // An unknown offer throws here, before anything has changed.
    books_.offers.at(offerId).bid = bid;
    books_.offers.at(offerId).ask = ask;
    for (Client& client : clients_) {
        // Options are read at each tick, so a client may switch prices off after login.
        if (client.loggedIn && !(client.peer->getOptions() & kOptionNoPrices)) {
            client.send(tickFor(client.link, offerId));
        }
    }
}

void Broker::push(Link link, const Message& message) {
    forEachClient(link, [&](Client& client) { client.send(message); });
}

void Broker::drop(Link link) {
    forEachClient(link, [](Client& client) { client.peer->dropLink(); });
}

void Broker::restore(Link link) {
    forEachClient(link, [&](Client& client) {
        // This must precede the resending, because a peer that is still down would refuse the
        // messages again.
        client.peer->acceptRelogin(grantFor(link));
        // Emptying held first lets send append to it without disturbing the loop.
        for (const Message& message : std::exchange(client.held, {})) client.send(message);
    });
}

// The drop has already used one attempt, and each refusal uses the next or ends the link. With 2
// attempts, two refusals therefore reach the end; with 0 the drop has ended it and the loop does
// nothing.
void Broker::refuseRelogin(Link link) {
    forEachClient(link, [](Client& client) {
        for (unsigned i = 0; i < client.peer->getClientInfo().settings.reloginAttempts; ++i)
            client.peer->refuseRelogin();
    });
}

void Broker::end(Link link, wiremsg::SessionEnd reason) {
    forEachClient(link, [&](Client& client) { client.peer->end(reason); });
}

// Holds for one command only; a second call before that command replaces the reason.
void Broker::rejectNext(std::string reason) {
    const std::scoped_lock lock(mutex_);
    nextRejection_ = std::move(reason);
}

void Broker::setProperty(const std::string& name, const std::string& value) {
    const std::scoped_lock lock(mutex_);
    books_.properties[name] = value;
}

// Returns a copy, so the caller can read it without the lock while the broker goes on.
Books Broker::books() const {
    const std::scoped_lock lock(mutex_);
    return books_;
}

// Counts connected clients, whether logged in or not.
int Broker::connections(Link link) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::count_if(clients_.begin(), clients_.end(),
                                          [&](const Client& client) { return client.link == link; }));
}

std::optional<wiremsg::Greeting> Broker::onConnect(const Peer& peer) {
    // An unset hook means reachable. A refused connection returns before a client is added.
    if (settings_.isReachable && !settings_.isReachable(linkOf(*peer))) return std::nullopt;
    wiremsg::Greeting greeting{{{"version", settings_.version}}};
    for (const auto& [id, pin] : settings_.tradingSessions) {
        auto& offered = greeting.tradingSessions.emplace_back();
        offered.setID("VELT");
        offered.setSubID(id);
        offered.setName(id + " desk");
        offered.setDesc("The trading session " + id);
        offered.setPinRequired(pin.has_value());
    }
    const std::scoped_lock lock(mutex_);
    clients_.push_back({peer, linkOf(*peer)});
    return greeting;
}

std::optional<std::string> Broker::refusalOf(const IPeer& peer, const wiremsg::LoginRequest& request) const {
    // A price ticket is checked by its session id alone; user, password and PIN play no part.
    if (request.priceTicket) {
        if (request.priceTicket->sessionId != kSessionId) return "Unknown session.";
        return std::nullopt;
    }
    const wiremsg::ClientInfo& client = peer.getClientInfo();
    if (client.user != settings_.user || client.password != settings_.password)
        return "Wrong user name or password.";
    for (const auto& [id, pin] : settings_.tradingSessions) {
        const bool chosen = id == request.tradingSession.getSubID();
        // The PIN must close the extra text: for a PIN of 42 it has to end in ";PIN=42". Sessions
        // without a PIN pass.
        if (chosen && pin && !request.extra.ends_with(";PIN=" + *pin)) return "Wrong PIN.";
    }
    return std::nullopt;
}

wiremsg::LoginAnswer Broker::onLogin(const Peer& peer, const wiremsg::LoginRequest& request) {
    const Link link = linkOf(*peer);
    auto refusal = refusalOf(*peer, request);
    // The hook is asked only when the built-in checks have passed, and may still refuse.
    if (!refusal && settings_.beforeLogin) refusal = settings_.beforeLogin(link, *peer, request);

    const std::scoped_lock lock(mutex_);
    Client* const client = findClient(peer);
    // A client that closed in the meantime gets no grant and an empty reason.
    if (refusal || !client) return {std::nullopt, refusal.value_or("")};
    client->loggedIn = true;
    if (link == Link::Price) {
        // Gives a price client a first quote for each offer, so that it need not wait for a tick.
        // The peer accepts these although login has not returned yet.
        for (const auto& [id, offer] : books_.offers) client->send(tickFor(link, id));
    }
    return {grantFor(link)};
}

void Broker::onClose(const Peer& peer, bool /*logout*/) {
    if (settings_.beforeClose) settings_.beforeClose(linkOf(*peer));
    const std::scoped_lock lock(mutex_);
    std::erase_if(clients_, [&](const Client& client) { return client.peer == peer; });
}

// The pointer leads into clients_, so it is good only while mutex_ is held and no client is added
// or removed.
Broker::Client* Broker::findClient(const Peer& peer) {
    const auto found = std::find_if(clients_.begin(), clients_.end(),
                                    [&](const Client& client) { return client.peer == peer; });
    return found == clients_.end() ? nullptr : &*found;
}

wiremsg::Grant Broker::grantFor(Link link) const {
    wiremsg::Grant grant{kSessionId, 7, settings_.tradingSystemType};
    grant.loginProperties["TransportProvider"] =
        link == Link::Price ? settings_.priceDialect : settings_.dialect;
    // Price links, and brokers set not to deliver login data, get the transport property only.
    if (link == Link::Price || !settings_.deliversLoginData) return grant;
    if (settings_.dialect == "RTMP") {
        grant.loginData = {{"3", books_.propertiesXml()}, {"139", books_.pairsXml()}};
    } else {
        // resultSet knows all five codes, so its result can be dereferenced.
        for (const int code : {3, 139, 9, 5, 138}) grant.loginData[number(code)] = *books_.resultSet(code);
    }
    return grant;
}

Message Broker::tickFor(Link link, const std::string& offerId) const {
    const Offer& offer = books_.offers.at(offerId);
    // Each link has its own dialect, so one tick can go out as a quote to one client and as an
    // offer row to another.
    const bool rtmp = (link == Link::Price ? settings_.priceDialect : settings_.dialect) == "RTMP";
    return rtmp ? level2Quote(offerId, offer.bid, offer.ask) : update("OFFER;U;" + books_.offerRow(offerId));
}

void Broker::onMessage(const Peer& peer, const wiremsg::IFieldGroup& message) {
    // A hook that returns true swallows the message, and the client gets no answer from here.
    if (settings_.intercept && settings_.intercept(message)) return;
    const std::scoped_lock lock(mutex_);
    Client* const client = findClient(peer);
    if (!client) return;
    const std::string type = message.getString("35");
    if (type == "U54") answerCommand(*client, message);
    if (type == "RM") answerRtmp(*client, message.getString("58"));
    if (type == "V") answerHistory(*client, message);
    // The batch is looked for whatever the type is, and each member is answered separately under
    // its own id.
    if (const wiremsg::IFieldGroupList* const batch = message.getGroupList("9036")) {
        for (const auto* member = batch->first(); member; member = batch->next(member))
            answerCommand(*client, *member);
    }
}

void Broker::answerCommand(Client& client, const wiremsg::IFieldGroup& command) {
    const std::string id = command.getString("112");
    const int code = command.getInt("9028");
    // The rejection is used up before the code is looked at, so it can hit a query as well as an
    // order, and in a batch only the first member.
    if (const auto reason = std::exchange(nextRejection_, std::nullopt))
        return client.send(reject(id, *reason));
    if (code != kCreateOrder) return client.send(reply(id, books_.resultSet(code).value_or("0")));

    const auto fill = books_.execute(namedValuesOf(command));
    if (!fill) return client.send(reply(id, "1;The order cannot be filled.;"));
    // The sender learns its order id before the rows that mention it arrive.
    client.send(reply(id, "0;\n" + fill->orderId + ";Y;\n"));
    // Logged-in trading clients all see the fill, the sender included, as they share one account.
    for (Client& each : clients_) {
        if (each.loggedIn && each.link == Link::Trading) each.send(update(fill->rows));
    }
}

void Broker::answerRtmp(Client& client, const std::string& xml) {
    if (xml.starts_with("<SessionInitMsg"))
        return client.send(message("RM", {{"58", books_.propertiesXml()}}));
    const std::string attribute = "RequestId=\"";
    // Steps past the opening quote, so RequestId="7" yields 7. The request must carry this
    // attribute in double quotes.
    const std::size_t id = xml.find(attribute) + attribute.size();
    client.send(message("RR", {{"112", xml.substr(id, xml.find('"', id) - id)}, {"58", books_.pairsXml()}}));
}

// Flat one-minute bars at the present price, newest first.
void Broker::answerHistory(Client& client, const wiremsg::IFieldGroup& request) {
    const std::string id = request.getString("262");
    const std::string symbol = request.getGroupList("146")->first()->getString("55");
    // Offers are keyed by id, so the symbol has to be searched for.
    for (const auto& [offerId, offer] : books_.offers) {
        if (offer.symbol != symbol) continue;
        std::string prices;
        // Four bid prices, then four ask prices.
        for (int i = 0; i < 8; ++i) prices += number(i < 4 ? offer.bid : offer.ask) + ";";
        std::string bars;
        // The limit of 10 keeps the minute to one digit. A request for 3 bars gives 12:02, 12:01
        // and 12:00; zero or less gives none.
        for (int bar = std::min(request.getInt("9021"), 10); bar-- > 0;) {
            bars += "20240102-12:0" + number(bar) + ":00;" + prices + "1;\n";
        }
        return client.send(reply(id, bars, {{"55", symbol}}));
    }
    // Reached only when no offer has the requested symbol.
    client.send(message("Y", {{"262", id}}));
}

}  // namespace sim
