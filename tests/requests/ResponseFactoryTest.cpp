#include "requests/ResponseFactory.h"

#include "RequestFixture.h"
#include "requests/CommandRequest.h"
#include "support/GroupText.h"
#include "wire/FixObjectFactory.h"

namespace quillmark::test {
namespace {

struct ResponseFactory : RequestFixture {
    QmkRef<Response> answer(const IQmkRequest& request, const std::string& reply) {
        error.clear();
        return dynamic_cast<const BaseRequest&>(request).createResponse(error,
                                                                        *createFixObject(*groupOf(reply)));
    }

    static std::string replyWith(const std::string& payload) {
        return "35=U55|9016={9017=NYR|9018=" + payload + '}';
    }

    std::string error;
};

TEST_F(ResponseFactory, AReplyGetsTheTypeOfItsCommand) {
    using enum QmkResponseType;
    const std::pair<QmkResponseType, std::vector<int>> cases[] = {
        {ACCOUNTS_TABLE, {5}},
        {OFFERS_TABLE, {9}},
        {ORDERS_TABLE, {45, 46}},
        {TRADES_TABLE, {10, 43, 44}},
        {CLOSED_TRADES_TABLE, {67, 69, 70}},
        {MESSAGES_TABLE, {7}},
        {CREATE_ORDER, {34}},
        {SYSTEM_PROPERTIES, {3}},
        {COMMAND, {19, 20, 24, 131}},
        {MARGIN_REQUIREMENTS, {138, 143, 144}},
        {LAST_ORDER_UPDATE, {117}},
        {UNKNOWN, {139, 1000}},
    };
    for (const auto& [type, codes] : cases) {
        for (const int code : codes) {
            const auto response = answer(CommandRequest("A", NyrCommandCode{code}), replyWith("0;rows"));
            EXPECT_EQ(response->getType(), type) << code;
            EXPECT_STREQ(response->getRequestID(), "A");
            EXPECT_EQ(response->getPayload(), "0;rows");
            EXPECT_EQ(dynamic_cast<CommandResponseImpl&>(*response).getCommandCode(), NyrCommandCode{code});
        }
    }
}

TEST_F(ResponseFactory, AFailedReplyGivesItsReasonAndNoResponse) {
    const CommandRequest request("A", NyrCommandCode::CreateOrder);
    const std::pair<std::string, const char*> cases[] = {
        {replyWith("12;No margin;more"), "No margin"},
        {replyWith("12;No margin\r\nmore;"), "No margin"},
        {replyWith("12;"), ""},
        {replyWith("12\nmore;"), "Cannot parse the response."},
        {replyWith(""), "Cannot parse the response."},
        {"35=U52|58=not a reply", ""},
    };
    for (const auto& [reply, reason] : cases) {
        EXPECT_FALSE(answer(request, reply)) << reply;
        EXPECT_EQ(error, reason) << reply;
    }
    EXPECT_TRUE(answer(request, "35=RR|58=12;RTMP has no result code"));
}

TEST_F(ResponseFactory, PriceHistoryComesWithItsDetails) {
    const auto frame = qmkAdopt(qmkAdopt(factory->getTimeFrameCollection())->getByID("D1"));
    const auto request = qmkAdopt(factory->createMarketDataSnapshotRequest("X", frame.get(), 1));
    const auto response =
        answer(*request, replyWith("20120305-06:00:00;1.2") +
                             "{9017=55|9018=X}{9017=9098|9018=7}{9017=9099|9018=20120305-06:00:00}");
    auto& history = dynamic_cast<MarketDataSnapshotResponse&>(*response);
    EXPECT_EQ(history.getType(), QmkResponseType::MARKET_DATA_SNAPSHOT);
    EXPECT_STREQ(history.getRequestID(), request->getRequestID());
    EXPECT_EQ(history.getPayload(), "20120305-06:00:00;1.2");
    EXPECT_EQ(history.getSymbol(), "X");
    EXPECT_EQ(history.getNumber(), 7);
    EXPECT_EQ(history.getTime(), 40973.25);
    EXPECT_EQ(history.getPeriodCode(), 6);
}

TEST_F(ResponseFactory, OnlyUpdatesBecomeResponsesByThemselves) {
    const std::pair<const char*, const char*> updates[] = {{"35=U60|112=A|58=tick", "tick"},
                                                           {"35=U60", ""},
                                                           {"35=RM|58=<xml/>", "<xml/>"},
                                                           {"35=W2|58=x|268={}", ""}};
    for (const auto& [message, payload] : updates) {
        const auto response = createResponseFromMessage(*groupOf(message));
        EXPECT_EQ(response->getType(), QmkResponseType::TABLES_UPDATES);
        EXPECT_STREQ(response->getRequestID(), "");
        EXPECT_EQ(response->getPayload(), payload);
    }
    const auto level2 = createResponseFromMessage(*groupOf("35=W2|268={262=A}"));
    EXPECT_EQ(dynamic_cast<Level2MarketDataSnapshotResponse&>(*level2).getSnapshot().getMarketData().size(),
              1);
    for (const char* message : {"35=W2", "35=RR|58=x", "58=x"}) {
        EXPECT_FALSE(createResponseFromMessage(*groupOf(message))) << message;
    }
}

}  // namespace
}  // namespace quillmark::test
