/*
 * Feeds messages written as text through createFixObject and checks the object that results, or
 * that there is none. groupOf turns the text into a field group, with | between fields and braces
 * around the members of a repeating group, and read adds the cast for tests that expect a certain
 * class. The last test also goes the other way, writing objects back with toFieldGroup and
 * comparing the texts.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "support/GroupText.h"
#include "support/LoggedInSession.h"
#include "wire/CLevel2MarketDataSnapshot.h"
#include "wire/CRTMPVELTObjectResponse.h"
#include "wire/CResponseBatch.h"
#include "wire/CVELTRequestReject.h"
#include "wire/CVELTResponse.h"
#include "wire/FixObjectFactory.h"
#include "wire/FixTime.h"

namespace quillmark {
namespace {

using test::groupOf;
using enum FixObjectType;

// Takes a reference of its own, because the one from createFixObject ends with this statement. The
// cast throws if the message became another class, and the message must be one that can be read,
// as the result is dereferenced unchecked.
template <class Object>
QmkRef<Object> read(std::string_view text) {
    return qmkShare(&dynamic_cast<Object&>(*createFixObject(*groupOf(text))));
}

TEST(IncomingMessages, EachTypeGivesItsKindAndItsRequestId) {
    const struct {
        std::string message;
        // Left out where createFixObject must refuse the message. A required field may be empty
        // but not absent: RR is read with 58= and refused without it.
        std::optional<FixObjectType> kind;
        const char* requestId = "";
    } cases[] = {
        {"35=U60", NYR_MESSAGE},
        {"35=RM", RTMP_XML_MESSAGE},
        {"35=W2|268={}", LEVEL2_SNAPSHOT},
        {"35=U54.Batch|9036={}", BATCH_RESPONSE},
        {"35=U55|9016={9017=NYR}", COMMAND_RESPONSE, "a"},
        {"35=RR|58=", COMMAND_RESPONSE, "a"},
        {"35=U52", REQUEST_REJECT, "a"},
        {"35=ROR|9016={}", OBJECT_RESPONSE, "a"},
        {"35=V|386={336=X}", MARKET_DATA_REQUEST, "b"},
        {"35=Y", MARKET_DATA_REQUEST_REJECT, "b"},
        {"35=W|55=X|268={269=0|270=1.2|272=20120305|273=06:00:00}", MARKET_DATA_SNAPSHOT, "b"},
        {"35=g", TRADING_SESSION_STATUS_REQUEST, "c"},
        {"35=h|341=2012", TRADING_SESSION_STATUS, "c"},
        // These cannot be read.
        {"58=no type"},
        {"35=u60"},
        {"35=W2"},
        {"35=U54.Batch"},
        {"35=U54", {}, "a"},
        {"35=U54.Batch.Req", {}, "b"},
        {"35=U55|9016={9017=nyr|9018=0;}", {}, "a"},
        {"35=RR", {}, "a"},
        {"35=ROR", {}, "a"},
        {"35=V|386={}", {}, "b"},
        {"35=W|55=X|268={269=0|270=1.2|272=20120305}", {}, "b"},
        {"35=W|55=X|268={269=5|270=1.2|272=20120305|273=06:00:00}", {}, "b"},
        {"35=W|55=X|9011=1|268={269=B|270=1|272=20120305|273=06:00:00}{269=C|270=1}{269=F|270=1}{269=G|270="
         "0}",
         {},
         "b"},
    };
    for (const auto& c : cases) {
        // Gives each message all three ID fields, so the expected letter shows which one its type
        // uses: 112, 262 or 335. A refused message can still yield its ID, since that is read from
        // the group and not from the object.
        const auto message = groupOf(c.message + "|112=a|262=b|335=c");
        const auto object = createFixObject(*message);
        EXPECT_EQ(object ? std::optional(object->getType()) : std::nullopt, c.kind) << c.message;
        EXPECT_EQ(getFixRequestId(*message), c.requestId) << c.message;
    }
    EXPECT_EQ(getFixRequestId(*groupOf("35=U55")), "");
}

TEST(IncomingMessages, AReplyKeepsItsLastPayloadApartFromItsOtherValues) {
    // The NYR entries carry the text, and the later one replaces the earlier. The entry without
    // 9017 cannot be found under an empty name either.
    const auto reply = read<CVELTResponse>(
        "35=U55|112=A|372=U54|9016={9017=NYR|9018=old}{9018=nameless}{9017=55|9018=X}{9017=NYR|9018=new}");
    EXPECT_EQ(reply->getRequestId(), "A");
    EXPECT_EQ(reply->getRefMsgType(), "U54");
    EXPECT_EQ(reply->getText(), "new");
    EXPECT_EQ(reply->getField("55"), "X");
    EXPECT_EQ(reply->getField(""), "");
}

TEST(IncomingMessages, ARejectWithoutATextFallsBackOnItsDetails) {
    EXPECT_EQ(read<CVELTRequestReject>("35=U52|9029=details")->getText(), "details");
    // A 58 that is present but empty still counts as a text, so the details do not step in.
    EXPECT_EQ(read<CVELTRequestReject>("35=U52|9029=details|58=")->getText(), "");
    const auto reject = read<CVELTRequestReject>("35=U52|9029=details|58=text|9025=4|9016={9017=a|9018=b}");
    EXPECT_EQ(reject->getText(), "text");
    EXPECT_EQ(reject->getDetails(), "details");
    EXPECT_EQ(reject->getNumber(), 4);
    EXPECT_EQ(reject->getFields(), (NamedValues{{"a", "b"}}));
}

TEST(IncomingMessages, ABatchKeepsTheMembersThatCanBeRead) {
    // X is no known type and the second RR lacks its 58, so these two are left out without
    // spoiling the batch.
    const auto batch = read<CResponseBatch>("35=U54.Batch|9036={35=X}{35=RR|112=A|58=x}{35=RR}");
    ASSERT_EQ(batch->getMembers().size(), 1);
    EXPECT_EQ(batch->getMembers()[0]->getRequestId(), "A");
}

TEST(IncomingMessages, AnObjectResponseIsATreeOfTypedValues) {
    // Five entries become three slots: t, a null one and o. A slot must therefore be checked
    // before use. The # marks a number, and a group in 9018 becomes a nested object.
    const auto response = read<CRTMPVELTObjectResponse>(
        "35=ROR|9016={9017=t|9018=x}{9018=nameless}{9017=valueless}{9017=i|9018=%1}"
        "{9017=o|9018={9017=n|9018=#1.5}}");
    const auto& fields = response->getObject()->getFields();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(std::get<std::string>(fields[0]->getValue()), "x");
    EXPECT_EQ(fields[1], nullptr);
    ASSERT_EQ(fields[2]->getKind(), CResponseObjectField::Kind::Object);
    const auto& nested = *std::get<2>(fields[2]->getValue())->getFields()[0];
    EXPECT_EQ(nested.getName(), "n");
    EXPECT_EQ(std::get<double>(nested.getValue()), 1.5);
}

TEST(IncomingMessages, NestingThatCouldExhaustTheStackIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"35=U54.Batch|9036=", "{35=U54.Batch|9036="},
        {"35=ROR|9016=", "{9017=name|9018="},
    };
    for (const auto& [head, level] : cases) {
        std::string message = head;
        // Sixty-four levels below the head are still read; one more and the whole message is
        // refused, not just its innermost part.
        for (int i = 0; i < 64; ++i) message += level;
        EXPECT_TRUE(createFixObject(*groupOf(message))) << head;
        EXPECT_FALSE(createFixObject(*groupOf(message + level))) << head;
    }
}

TEST(IncomingMessages, APriceThatIsNoFiniteNumberIsMissing) {
    // These texts are valid input for the usual number parsers, so the result has to be tested for
    // being finite. The entry itself stays, with price 0.
    for (const std::string price : {"inf", "-inf", "nan"}) {
        const auto snapshot =
            read<CLevel2MarketDataSnapshot>("35=W2|268={9084={9085={9087={269=0|270=" + price + "}}}}");
        const CMDQuote& quote = snapshot->getMarketData()[0].getQuotes()[0];
        EXPECT_EQ(quote.getPriceLadders()[0].getEntries()[0].getPrice(), 0) << price;
    }
}

TEST(IncomingMessages, ALevel2SnapshotIsATreeOfQuotesLaddersAndPrices) {
    // A quote without 9082 gets the current time. Taking the clock beforehand, through the same
    // conversion, gives a lower bound for it.
    const double before = unixTimeToDate(static_cast<double>(std::time(nullptr)));
    // The first quote has only the number 17, which becomes its symbol ID. The second also has a
    // symbol, so its 17 is passed over and the ID is 0. Its two Unix times lie 43200 seconds
    // apart, hence .25 and .75 of the same day.
    const auto snapshot = read<CLevel2MarketDataSnapshot>(
        "35=W2|268={9081=text|262=A|9084={9000=17}{55=X|9000=17|299=Q|9082=1330927200|9083=1330970400|H=3|"
        "9085="
        "{9086=top|9087={269=0|270=1.5|9088=2|276=A}{269=2}{270=9}{269=1}{269=8}{269=7}}}}");
    const CLevel2MarketData& data = snapshot->getMarketData()[0];
    EXPECT_EQ(data.getText() + data.getMDReqID(), "textA");

    const CMDQuote& bare = data.getQuotes()[0];
    EXPECT_EQ(bare.getSymbolID(), 17);
    EXPECT_GE(bare.getTime(), before);
    EXPECT_EQ(bare.getSecondTime(), 0);

    const CMDQuote& full = data.getQuotes()[1];
    EXPECT_EQ(full.getSymbol() + full.getQuoteEntryID(), "XQ");
    EXPECT_EQ(full.getSymbolID(), 0);
    EXPECT_EQ(full.getTime(), 40973.25);
    EXPECT_EQ(full.getSecondTime(), 40973.75);
    EXPECT_EQ(full.getHValue(), 3);

    const CMDPriceLadder& ladder = full.getPriceLadders()[0];
    EXPECT_EQ(ladder.getName(), "top");
    std::vector<int> types;
    for (const CMDPriceEntry& entry : ladder.getEntries()) types.push_back(static_cast<int>(entry.getType()));
    // Six entries were sent, one of them without a 269, and four are kept.
    EXPECT_EQ(types, (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(ladder.getEntries()[0].getPrice(), 1.5);
    EXPECT_EQ(ladder.getEntries()[0].getSecondNumber(), 2);
    EXPECT_EQ(ladder.getEntries()[0].getCondition(), "A");
}

TEST(IncomingMessages, KindsThatGoBothWaysWriteWhatTheyRead) {
    const struct {
        const char* received;
        // Defaults to the received text, for messages that come back unchanged. A second text
        // shows what is filled in: g without a 336 is written with VELT, and V with a lone 269=0
        // comes back with 269=H, 9011=0 and an empty 262, 9075 and 146.
        const char* written = received;
    } cases[] = {
        {"35=Y|262=A|281=9|58=why"},
        {"35=g|335=A|336=T|625=S|263=1"},
        {"35=g|263=0", "35=g|335=|336=VELT|625=|263=0"},
        {"35=h|335=A|336=T|625=S|339=1|340=2|567=r|341=20120305-01:02:03|342=20120306-01:02:03|"
         "344=20120307-01:02:03|58=x|9019=5|60=20120308-01:02:03|146={55=X|15=EUR|9000=1|9001=4|561=0.5}|"
         "9016={9017=a|9018=b}"},
        {"35=W|262=A|9020=2|55=X|9011=0|9000=3|268="
         "{269=0|270=1.2345|272=20120305|273=06:00:00|336=T|625=S|299=b|276=A|537=1|432=20120306|126=07:00:"
         "00}"
         "{269=1|270=1.5000|272=20120305|273=06:00:00|336=T|625=S|299=a|276=B}"},
        {"35=V|262=A|263=1|264=0|9100=false|265=0|386={336=T|625=S}|9075=H4|"
         "267={269=B}{269=C}{269=F}{269=G}{269=8}{269=H}|146={55=X}{55=Y}|9011=5|"
         "9012=20120305|9013=01:02:03|9014=20120306|9015=23:59:59|9021=7"},
        {"35=V|263=0|386={336=T}|267={269=0}",
         "35=V|262=|263=0|264=0|9100=false|386={336=T|625=}|9075=|267={269=H}|146={}|9011=0"},
    };
    const auto session = test::loggedInSession();
    for (const auto& c : cases) {
        EXPECT_EQ(test::textOf(*read<AFixObject>(c.received)->toFieldGroup(*session)), c.written);
    }
    // A 281 of 2 can be read, but writing it throws, unlike the 9 in the first case.
    EXPECT_THROW(read<AFixObject>("35=Y|281=2")->toFieldGroup(*session), bwtool::BoundException);
}

}  // namespace
}  // namespace quillmark
