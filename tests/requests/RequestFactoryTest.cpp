#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "RequestFixture.h"
#include "requests/CommandParamCatalog.h"
#include "requests/RTMPRequestFactory.h"
#include "requests/RTMPRequests.h"
#include "support/GroupText.h"
#include "support/Waiting.h"

namespace quillmark::test {
namespace {

using enum QmkTableType;

struct RequestFactory : RequestFixture {
    QmkRef<IQmkRequest> history(const char* frameId) const {
        const auto frame = qmkAdopt(frames->getByID(frameId));
        return qmkAdopt(factory->createMarketDataSnapshotRequest("EUR/USD", frame.get(), 50));
    }

    QmkRef<IQmkTimeframeCollection> frames = qmkAdopt(factory->getTimeFrameCollection());
    QmkRef<IQmkValueMap> deletion = command("DeleteOrder").with(Key::OrderID, "O").toMap();
};

TEST_F(RequestFactory, EachTableHasItsRefreshCommands) {
    const struct {
        QmkTableType table;
        const char* whole;
        const char* byAccount;
    } cases[] = {
        {OFFERS, "9: TraderID=77", "3: AcctID=A1"},
        {ACCOUNTS, "5: TraderID=77", "null"},
        {ORDERS, "46:", "46: AcctID=A1"},
        {TRADES, "10: TraderID=77", "44: AcctID=A1"},
        {CLOSED_TRADES, "67: TraderID=77", "70: AcctID=A1"},
        {MESSAGES, "7:", "null"},
        {SUMMARY, "null", "null"},
        {QmkTableType{99}, "null", "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sent(qmkAdopt(factory->createTableRefreshRequest(c.table))), c.whole);
        EXPECT_EQ(sent(qmkAdopt(factory->createTableRefreshRequestByAccount(c.table, "A1"))), c.byAccount);
    }
}

TEST_F(RequestFactory, OnlyTheLoginCommandsCanBeAskedForByCode) {
    for (const int code : {3, 138, 139}) {
        EXPECT_EQ(sent(factory->createCommandRequest(NyrCommandCode{code})), std::to_string(code) + ':');
    }
    EXPECT_FALSE(factory->createCommandRequest(NyrCommandCode::CreateOrder));
}

TEST_F(RequestFactory, PriceHistoryCarriesItsRangeOnceThatIsSet) {
    const auto request = history("H4");
    const std::string head = "35=V|262=" + std::string(request->getRequestID()) + "|263=0|264=50|9100=";
    const std::string body =
        "|386={336=VELT|625=PriceServer}|9075=H4|267={269=B}{269=C}{269=F}{269=G}{269=H}|146={55=EUR/"
        "USD}|9011=5";
    EXPECT_EQ(textOf(*messageOf(request)), head + "false" + body + "|9021=50|9074=U55");
    factory->setMarketDataSnapshotRange(request.get(), 40973.25, 40974.75, true);
    EXPECT_EQ(
        textOf(*messageOf(request)),
        head + "true" + body + "|9012=20120305|9013=06:00:00|9014=20120306|9015=18:00:00|9021=50|9074=U55");
}

TEST_F(RequestFactory, EachTimeFrameHasItsUnitSizeAndPeriodCode) {
    std::vector<std::string> described;
    for (int index = 0; index < frames->size(); ++index) {
        const auto frame = qmkAdopt(frames->get(index));
        const OwnedGroup message = messageOf(history(frame->getID()));
        described.push_back((testing::Message() << frame->getID() << ' ' << static_cast<int>(frame->getUnit())
                                                << 'x' << frame->getSize() << ' '
                                                << message->getString("9011") << message->getString("9075"))
                                .GetString());
    }
    EXPECT_THAT(described,
                testing::ElementsAre("t1 0x1 0", "m1 1x1 1", "m5 1x5 2", "m15 1x15 3", "m30 1x30 4",
                                     "H1 2x1 5", "H2 2x2 5H2", "H3 2x3 5H3", "H4 2x4 5H4", "H6 2x6 5H6",
                                     "H8 2x8 5H8", "D1 3x1 6", "W1 4x1 7", "M1 5x1 8"));
}

TEST_F(RequestFactory, BadArgumentsGiveNull) {
    EXPECT_FALSE(frames->get(-1) || frames->get(14) || frames->getByID("M5") || frames->getByID(nullptr));
    EXPECT_FALSE(history("none"));
    EXPECT_FALSE(factory->createMarketDataSnapshotRequest(nullptr, qmkAdopt(frames->get(0)).get(), 1));
    EXPECT_FALSE(factory->createTableRefreshRequestByAccount(ORDERS, nullptr));
    factory->setMarketDataSnapshotRange(nullptr, 1, 2, true);
    factory->setMarketDataSnapshotRange(build(deletion).get(), 1, 2, true);

    for (const auto& map : {QmkRef<IQmkValueMap>(), QmkRef<IQmkValueMap>(qmkMake<ForeignMap>()), deletion}) {
        ASSERT_FALSE(build(Form().toMap()));
        EXPECT_EQ(static_cast<bool>(build(map)), map == deletion);
        EXPECT_STREQ(factory->getLastError(), "");
    }
}

TEST_F(RequestFactory, ClearingTheLinkUnderABuilderGivesNullOrAWholeRequest) {
    const auto doomed = qmkMake<NyrRequestFactory>(loggedInSession());
    std::atomic<bool> started = false;
    std::jthread builder([&] {
        while (const auto request = qmkAdopt(doomed->createRequestFromValueMap(deletion.get()))) {
            EXPECT_EQ(sent(request), "19: OrderID=O");
            started = true;
        }
    });
    EXPECT_TRUE(eventually([&] { return started.load(); }));
    destroyCommandParams();
    doomed->clearSessionLink();
    builder.join();

    EXPECT_FALSE(doomed->createTableRefreshRequest(OFFERS));
    EXPECT_FALSE(doomed->createTableRefreshRequestByAccount(ORDERS, "A"));
    EXPECT_FALSE(doomed->createMarketDataSnapshotRequest("X", qmkAdopt(frames->get(0)).get(), 1));
    EXPECT_FALSE(doomed->createCommandRequest(NyrCommandCode::Instruments));
    EXPECT_TRUE(qmkAdopt(doomed->createValueMap()));
}

TEST_F(RequestFactory, TheCatalogComesBackAfterAnUnload) {
    registerCommandParams();
    registerCommandParams();
    destroyCommandParams();
    destroyCommandParams();
    factory = qmkMake<NyrRequestFactory>(session);
    EXPECT_EQ(sent(build(deletion)), "19: OrderID=O");
}

TEST_F(RequestFactory, TwoThreadsCanWriteTheSameRequest) {
    const auto batch = command("DeleteOrder").toMap();
    batch->appendChild(deletion.get());
    for (const auto& request : {build(batch), history("m1")}) {
        const auto write = [&] {
            factory->setMarketDataSnapshotRange(request.get(), 40973, 0, true);
            return textOf(*messageOf(request));
        };
        std::string theirs;
        std::jthread other([&] { theirs = write(); });
        const std::string ours = write();
        other.join();
        EXPECT_EQ(ours, theirs);
    }
}

TEST_F(RequestFactory, RtmpHasOnlyItsFewCommands) {
    const auto rtmp = qmkMake<RTMPRequestFactory>(session);
    const std::pair<QmkRef<IQmkRequest>, std::string> cases[] = {
        {qmkAdopt(rtmp->createTableRefreshRequest(OFFERS)), "SubscrList"},
        {rtmp->createCommandRequest(NyrCommandCode::Instruments), "SubscrList"},
        {rtmp->createCommandRequest(NyrCommandCode::SystemProperties), "GetSystemRules"},
    };
    for (const auto& [request, name] : cases) {
        EXPECT_EQ(textOf(*messageOf(request)), "35=RM|58=<" + name + " RequestId=\"" +
                                                   request->getRequestID() +
                                                   R"(" SessionId="S1" Type="MSG" Parties="" />|9028=Send)");
    }
    EXPECT_EQ(textOf(*messageOf(qmkMake<RTMPInitRequest>("SessionInitMsg"))),
              R"(35=RM|58=<SessionInitMsg SessionId="S1" Parties="" />|9028=Send)");

    EXPECT_FALSE(rtmp->createTableRefreshRequest(TRADES) || rtmp->createTableRefreshRequest(SUMMARY));
    rtmp->clearSessionLink();
    EXPECT_FALSE(rtmp->createTableRefreshRequest(OFFERS));
}

}  // namespace
}  // namespace quillmark::test
