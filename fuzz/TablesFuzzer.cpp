// The input is all that a server says in one login, as sections between "~". A section's first letter tells
// what its text is:
//   P, I   the system properties and the instruments of the login
//   X      no text: the login speaks RTMP
//   U      an update
//   G      any message, in the notation of support/GroupText.h
//   0..5   the reply to a refresh of the live table of that number
//   M, H   the reply to a request for margins, and for price history

#include <algorithm>

#include "Fuzzing.h"
#include "Inspection.h"
#include "SynchronousLogin.h"
#include "sim/Messages.h"
#include "support/Listeners.h"

using namespace quillmark;
using namespace quillmark::fuzz;

namespace {

constexpr const char* kPropertiesCode = "3";
constexpr const char* kInstrumentsCode = "139";

void requestMargins(IQmkSession& session) {
    const auto factory = qmkAdopt(session.getRequestFactory());
    const auto map = qmkAdopt(factory->createValueMap());
    if (!map) return;
    map->setString(QmkRequestParam::Command, "UpdateMarginRequirements");
    session.sendRequest(qmkAdopt(factory->createRequestFromValueMap(map.get())).get());
}

void requestHistory(IQmkSession& session) {
    const auto factory = qmkAdopt(session.getRequestFactory());
    const auto timeframes = qmkAdopt(factory->getTimeFrameCollection());
    if (!timeframes) return;
    const auto minutes = qmkAdopt(timeframes->getByID("m1"));
    session.sendRequest(
        qmkAdopt(factory->createMarketDataSnapshotRequest("EUR/USD", minutes.get(), 10)).get());
}

void play(ScriptedServer& server, IQmkSession& session, IQmkTableManager& tables, char kind,
          std::string_view text) {
    server.answerWith(text);
    if (kind == 'U') server.push(*sim::message("U60", {{"58", std::string(text)}}));
    if (kind == 'M') requestMargins(session);
    if (kind == 'H') requestHistory(session);
    if (kind >= '0' && kind <= '5') qmkAdopt(tables.getTable(QmkTableType{kind - '0'}))->refresh();
    if (const auto message = kind == 'G' ? tryGroupOf(text) : nullptr) server.push(*message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sections = split(asText(data, size), '~');
    const bool rtmp = std::find(sections.begin(), sections.end(), "X") != sections.end();
    wiremsg::Properties loginData;
    for (const std::string_view section : sections) {
        if (section[0] == 'P') loginData[kPropertiesCode] = section.substr(1);
        if (section[0] == 'I') loginData[kInstrumentsCode] = section.substr(1);
    }

    const auto server = std::make_shared<ScriptedServer>(rtmp ? "RTMP" : "NYR", loginData);
    const auto session = logInSynchronously(server);
    if (!session) return 0;

    const auto readers = qmkAdopt(session->getResponseReaderFactory());
    const auto listener = qmkMake<test::ResponseCallbacks>();
    listener->updated = [readers](IQmkResponse* update) { inspectResponse(*readers, update); };
    listener->completed = [readers](const char*, IQmkResponse* reply) { inspectResponse(*readers, reply); };
    session->subscribeResponse(listener.get());

    const auto tables = qmkAdopt(session->getTableManager());
    for (const std::string_view section : sections) {
        play(*server, *session, *tables, section[0], section.substr(1));
        inspectLiveTables(*tables);
    }
    return 0;
}
