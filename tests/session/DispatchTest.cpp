#include <map>

#include "support/Client.h"

namespace quillmark::test {
namespace {

using sim::Link;

TEST(Dispatch, EachKindOfAnswerReachesItsCallbackOnce) {
    const struct {
        sim::Message (*answer)(const std::string& id);
        const char* error;
    } cases[] = {
        {[](const std::string& id) { return sim::reply(id, "0"); }, nullptr},
        {[](const std::string& id) {
             return sim::message("RR", {{"112", id}, {"58", "unchecked"}});
         },
         nullptr},
        {[](const std::string& id) { return sim::reply(id, "17;No funds;more"); }, "No funds"},
        {[](const std::string& id) { return sim::reply(id, "17\n;late"); }, "Cannot parse the response."},
        {[](const std::string& id) {
             return sim::message("U55", {{"112", id}});
         },
         ""},
        {[](const std::string& id) { return sim::reject(id, "Closed"); }, "Desc=Closed"},
        {[](const std::string& id) {
             return sim::message("Y", {{"262", id}, {"58", "unread"}});
         },
         ""},
    };
    Client client({.intercept = [](auto&) { return true; }});
    client.connect();
    for (const auto& c : cases) {
        const auto request = qmkAdopt(client.requests()->createTableRefreshRequest(QmkTableType::MESSAGES));
        const std::string id = request->getRequestID();
        client.session->sendRequest(request.get());
        for (const auto& message : {c.answer("unknown"), c.answer(""), sim::message("ROR", {{"112", id}}),
                                    c.answer(id), c.answer(id)}) {
            client.broker->push(Link::Trading, message);
        }
        const auto heard = client.answers.take(1).at(0);
        EXPECT_EQ(heard.requestId, id);
        EXPECT_EQ(heard.error, c.error ? c.error : "");
        EXPECT_EQ(heard.response && heard.response->getType() == QmkResponseType::MESSAGES_TABLE, !c.error);
    }
}

TEST(Dispatch, ABatchIsAnsweredThroughItsLeaves) {
    Client client;
    client.connect();
    const auto factory = client.requests();
    const auto batch = qmkAdopt(factory->createValueMap());
    batch->setString(QmkRequestParam::Command, "CreateOrder");
    batch->appendChild(marketOrder(*factory, "1", "B", 1000).get());
    batch->appendChild(marketOrder(*factory, "unknown", "B", 1000).get());
    const auto request = qmkAdopt(factory->createRequestFromValueMap(batch.get()));
    client.session->sendRequest(request.get());

    const auto heard = client.answers.take(2);
    ASSERT_EQ(heard.size(), 2);
    for (const int i : {0, 1})
        EXPECT_EQ(heard[i].requestId, qmkAdopt(request->getChildRequest(i))->getRequestID());
    EXPECT_TRUE(heard[0].response);
    EXPECT_EQ(heard[1].error, "The order cannot be filled.");
}

TEST(Dispatch, TablesTimeAndInstrumentsAreCurrentBeforeListenersRunInTheirOrder) {
    Journal<std::string> calls;
    Client client;
    const auto first = qmkMake<ResponseCallbacks>(), second = qmkMake<ResponseCallbacks>();
    first->updated = [&](IQmkResponse*) {
        EXPECT_EQ(client.table(QmkTableType::MESSAGES)->size(), 1);
        EXPECT_EQ(client.session->getServerTime(), 40973.5);
        const auto settings =
            qmkAdopt(qmkAdopt(client.session->getLoginRules())->getTradingSettingsProvider());
        EXPECT_EQ(settings->getInstrumentColumn27("XAU/USD"), 5);
        calls.add("first");
        throw std::runtime_error("dropped");
    };
    second->updated = [&](IQmkResponse*) { calls.add("second"); };
    for (const auto& listener : {first, second, first, first})
        client.session->subscribeResponse(listener.get());
    client.session->unsubscribeResponse(first.get());
    client.connect();

    const std::string instrument = sim::row({{0, "9"}, {9, "XAU/USD"}, {27, "5"}});
    client.broker->push(
        Link::Trading,
        sim::message("U60", {{"58", "0;03052012120000;\nMAIL;I;M1;\nINSTRMT;I;" + instrument}}));
    EXPECT_THAT(calls.take(3), testing::ElementsAre("second", "first", "first"));
}

TEST(Dispatch, ServerTimeFollowsTheUpdatesThatCarryOne) {
    for (const auto mode : {QmkTableManagerMode::NONE, QmkTableManagerMode::TABLES}) {
        Client client;
        client.session->useTableManager(mode);
        client.connect();
        EXPECT_EQ(client.session->getServerTime(), 0);
        const std::pair<sim::Message, double> steps[] = {
            {sim::message("U60", {{"58", "0;03052012120000\nMAIL;I;M1;\n"}}), 40973.5},
            {sim::message("U60", {{"58", "0;03052012180000000;\n"}}), 40973.75},
            {sim::level2Quote("1", 1.5, 1.6), 40973.75},
            {sim::message("RM", {{"58", "<Pair Symbol=\"AT&amp;T\" Bid=\"1.5\"/>"}}), 40973.75},
            {sim::message("RM", {{"58", "<Pair Symbol=\"A;03052012190000;\"/>"}}), 40973.75},
            {sim::message("U60", {{"58", "no separator"}}), 40973.75},
            {sim::message("U60", {{"58", "0;0305;\n"}}), 0},
        };
        for (const auto& [message, time] : steps) {
            client.broker->push(Link::Trading, message);
            ASSERT_EQ(client.updates.take(1).size(), 1);
            EXPECT_EQ(client.session->getServerTime(), time);
        }
    }
}

TEST(Dispatch, InstrumentUpdatesFromBothLinksKeepEachOthersChanges) {
    Client client(withPriceServer());
    // Without live tables, whose lock would keep them apart, both links reach the instruments store at once.
    client.session->useTableManager(QmkTableManagerMode::NONE);
    client.connect();
    client.updates.take(client.broker->books().offers.size());  // The price link's first ticks.
    const auto settings = qmkAdopt(qmkAdopt(client.session->getLoginRules())->getTradingSettingsProvider());
    // A row of instrument 1 that changes only the given columns.
    const auto changing = [](std::map<int, std::string> changed) {
        std::string row = "INSTRMT;U;1;";
        for (int column = 1; column <= 40; ++column)
            row.append(changed.contains(column) ? changed[column] : "!=").append(";");
        return sim::update(row + "\n");
    };
    // Each update copies this text over from the stored record, long enough for the other link to come too.
    client.broker->push(Link::Trading, changing({{38, std::string(1 << 19, 'x')}}));
    ASSERT_EQ(client.updates.take(1).size(), 1);
    for (int round = 1; round <= 300; ++round) {
        client.broker->push(Link::Trading, changing({{27, std::to_string(round)}}));
        client.broker->push(Link::Price, changing({{28, std::to_string(round)}}));
        ASSERT_EQ(client.updates.take(2).size(), 2);
        ASSERT_EQ(
            std::pair(settings->getInstrumentColumn27("EUR/USD"), settings->getInstrumentColumn28("EUR/USD")),
            std::pair(round, round));
    }
}

TEST(Dispatch, PricesAreReadInThePriceServersOwnDialect) {
    for (const auto& [trading, price] : {std::pair{"NYR", "RTMP"}, {"RTMP", "NYR"}, {"RTMP", "RTMP"}}) {
        Client client(withPriceServer({.dialect = trading, .priceDialect = price}));
        client.connect();
        const auto first = client.updates.take(1).at(0);
        const auto offers = qmkAdopt(client.readers()->createOffersTableReader(first.get()));
        ASSERT_TRUE(offers && offers->size() == 1) << trading << price;
        EXPECT_EQ(qmkAdopt(offers->getRow(0))->getAsk(), 1.1002);
    }
}

}  // namespace
}  // namespace quillmark::test
