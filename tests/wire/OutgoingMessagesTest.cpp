#include <gmock/gmock.h>

#include "support/GroupText.h"
#include "support/LoggedInSession.h"
#include "wire/BracketGroups.h"
#include "wire/CMarketDataRequest.h"
#include "wire/CRTMPTradeSessionRequest.h"
#include "wire/CTradeSessionRequestBatch.h"

namespace quillmark {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

struct OutgoingMessages : testing::Test {
    std::string written(AFixObject& object) const {
        const OwnedGroup message = object.toFieldGroup(*session);
        return message ? test::textOf(*message) : "null";
    }

    static QmkRef<CZNYRTradeSessionRequest> command(const char* id, int code) {
        auto request = qmkShare(new CZNYRTradeSessionRequest);
        request->setRequestId(id);
        request->setCommandCode(code);
        return request;
    }

    std::shared_ptr<wiremsg::IUserSession> session = test::loggedInSession();
};

TEST_F(OutgoingMessages, ACommandEndsWithItsIdADefaultCustomTextAndTheParties) {
    const auto request = command("A", 34);
    request->setField("Rate", "1");
    request->setField("Side", "-1");
    request->setField("RATE", "2");
    request->setParties("[d,C]");
    EXPECT_EQ(written(*request),
              "35=U54|336=TS|625=SUB|112=A|9028=34|9016={9017=Rate|9018=2}{9017=Side|9018=-1}"
              "{9017=QID|9018=A}{9017=QTXT|9018=ZNTA}{9017=Parties|9018=[d,C]}");
    EXPECT_EQ(request->getField("rate"), "2");
    EXPECT_THROW(request->getFieldName(2), bwtool::BoundException);
    EXPECT_THROW(request->getFieldValue(-1), bwtool::BoundException);
}

TEST_F(OutgoingMessages, AnUnchangedCustomTextAndMalformedPartiesAreLeftOut) {
    const auto request = command("A", 20);
    request->setParties("[unclosed");
    request->setField("qtxt", "mine");
    EXPECT_THAT(written(*request), EndsWith("9016={9017=qtxt|9018=mine}{9017=QID|9018=A}"));
    request->setField("QTXT", "!=");
    EXPECT_THAT(written(*request), EndsWith("9016={9017=QID|9018=A}"));
}

TEST_F(OutgoingMessages, ACommandWithoutAnIdTakesOneAndKeepsIt) {
    CZNYRTradeSessionRequest request;
    const std::string first = written(request);
    ASSERT_NE(request.getRequestId(), "");
    EXPECT_THAT(first, HasSubstr("|112=" + request.getRequestId() + "|9028=-1|"));
    EXPECT_EQ(written(request), first);
}

TEST_F(OutgoingMessages, ABatchHasItsFirstMembersCodeAndMarksItsLastMember) {
    CTradeSessionRequestBatch batch;
    batch.setRequestId("B");
    EXPECT_EQ(written(batch), "null");
    batch.addRequest(command("M1", 19));
    batch.addRequest(qmkShare(new CRTMPTradeSessionRequest));
    batch.addRequest(command("M2", 20));
    EXPECT_EQ(written(batch),
              "35=U54.Batch.Req|112=B|262=B|336=TS|625=SUB|9073=0|9028=19|9036="
              "{35=U54|336=TS|625=SUB|112=M1|9028=19|9016={9017=QID|9018=M1}{9017=QTXT|9018=ZNTA}|9020=1}"
              "{35=U54|336=TS|625=SUB|112=M2|9028=20|9016={9017=QID|9018=M2}{9017=QTXT|9018=ZNTA}|9020=2}"
              "|372=U54");
}

TEST_F(OutgoingMessages, RtmpAttributesAreSortedByteWiseAndEscaped) {
    CRTMPTradeSessionRequest request;
    request.setCommand("Cmd");
    request.setField("a", "<\"&'>");
    request.setField("Type", "MSG");
    request.setRequestId("A");
    EXPECT_EQ(written(request),
              R"(35=RM|58=<Cmd RequestId="A" Type="MSG" a="&lt;&quot;&amp;'>" Parties="" />|9028=Send)");
}

TEST_F(OutgoingMessages, AMarketDataRequestSpellsOutItsEntryTypesUnlessItUnsubscribes) {
    CMarketDataRequest request;
    request.setEntryTypes(15);
    EXPECT_EQ(written(request),
              "35=V|262=|263=0|264=0|9100=false|386={336=VELT|625=}|9075=|"
              "267={269=0}{269=1}{269=7}{269=8}{269=H}|146={}|9011=0|9021=300");
    request.setTimeframe(1);
    request.setCount(-5);
    EXPECT_THAT(written(request), EndsWith("267={269=4}{269=5}{269=D}{269=E}{269=B}{269=C}{269=F}{269=G}"
                                           "{269=7}{269=8}{269=H}|146={}|9011=1"));
    request.setSubscriptionType(2);
    EXPECT_EQ(written(request), "35=V|262=|263=2|264=0|9100=false|265=0|386={336=VELT|625=}");
    request.setSubscriptionType(3);
    EXPECT_THROW(written(request), bwtool::BoundException);
}

TEST(BracketGroups, AreSplitAtBlanksAndCommas) {
    const std::pair<const char*, BracketGroups> accepted[] = {
        {"  ", {}},
        {"[]", BracketGroups(1)},
        {" [a,b c,,] [d][[e] ", {{"a", "b", "c"}, {"d"}, {"[e"}}},
    };
    for (const auto& [text, expected] : accepted) {
        BracketGroups groups{{"stale"}};
        EXPECT_TRUE(parseBracketGroups(text, &groups)) << text;
        EXPECT_EQ(groups, expected) << text;
    }
    for (const char* text : {"", "[a", "x[a]", "[a],[b]", "[a] ["})
        EXPECT_FALSE(parseBracketGroups(text)) << text;
}

}  // namespace
}  // namespace quillmark
