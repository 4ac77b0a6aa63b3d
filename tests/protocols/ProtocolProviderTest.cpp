/*
 * Runs two providers from their first requests to a filled desk and on to their readers. The table
 * dialect takes rows of cells split by semicolons, while the "Rtmp" one takes XML for its login
 * data and prices, and field groups for Level 2 quotes. The RTMPProvider fixture loads one pair,
 * 17, in its constructor, and the price tests rest on it, because prices of unknown pairs are
 * skipped.
 */
#include <gmock/gmock.h>

#include "protocols/ProtocolFixture.h"
#include "support/GroupText.h"

namespace quillmark::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The wire text of each request that `provider` makes for a login.
std::vector<std::string> initRequestsOf(IProtocolProvider& provider, std::vector<NyrCommandCode>& codes) {
    std::vector<QmkRef<BaseRequest>> requests;
    provider.createInitRequests(&requests, codes);
    std::vector<std::string> texts;
    for (const auto& request : requests)
        texts.push_back(textOf(*request->createFieldGroup(*loggedInSession())));
    return texts;
}

using NyrProvider = ProtocolFixture;

TEST_F(NyrProvider, AsksForPropertiesInstrumentsAndMargins) {
    const std::vector wanted{Code::SystemProperties, Code::Instruments, Code::MarginRequirements};
    std::vector<Code> codes;
    // Without a list for the requests, the provider still reports the codes it wants.
    provider->createInitRequests(nullptr, codes);
    // Emptying the codes here keeps the first result from mixing with that of the next call.
    EXPECT_EQ(std::exchange(codes, {}), wanted);
    // The equals sign and the bar enclose the whole value, so "=3|" cannot be met by a longer
    // number such as 139.
    EXPECT_THAT(initRequestsOf(*provider, codes),
                ElementsAre(HasSubstr("=3|"), HasSubstr("=139|"), HasSubstr("=138|")));
    EXPECT_EQ(codes, wanted);

    provider->getRequestFactory()->clearSessionLink();
    EXPECT_THAT(initRequestsOf(*provider, codes), ElementsAre());
}

TEST_F(NyrProvider, FillsTheDeskFromTheLoginReplies) {
    // By the TableCells tests, cell 0 is the offer's ID, 9 the symbol, 10 the contract currency,
    // 13 the point size, 21 the instrument type, 25 the contract multiplier and 36 the lot size.
    const Cells euro{{0, "1"}, {9, "EUR/USD"}, {10, "EUR"}, {13, "0.0001"}, {21, "1"}, {25, "1"}, {36, "1"}};
    // Seven codes meet six texts. The second Accounts has no text, yet the count is 7 and the
    // account already loaded stays.
    const std::size_t count = provider->fillTradeDesk(
        *desk,
        {Code::SystemProperties, Code::Instruments, Code::MarginRequirements, Code::Accounts, Code::Offers,
         Code::Trades, Code::Accounts},
        {"0;\nBASE_CRNCY;USD;\nBASE_UNIT_SIZE;10000;\n", "INSTRMT;\n\n" + numberedRow(41, euro),
         "0;\nP;1;2;3;4;\n", "ACCT;\nA1;\n", "OFFER;\n1;Q1;;;;1.2;1.3;\n2;Q2;\n", "TRADE;\nT1;\n"});

    EXPECT_EQ(count, 7U);
    EXPECT_EQ(desk->systemProperties().find("BASE_CRNCY"), "USD");
    // The blank line after the instruments header must not become a record with an empty ID.
    EXPECT_FALSE(instruments.findRecord(""));
    EXPECT_TRUE(manager.accountsProperties().find("P", "1"));
    EXPECT_EQ(manager.table<AccountsTable>()->size(), 1);
    EXPECT_EQ(manager.table<TradesTable>()->size(), 0);
    // Offer 2 is left out, since the instruments reply describes only ID 1.
    ASSERT_EQ(manager.table<OffersTable>()->size(), 1);
    // A base unit of 10000 times a point of 0.0001 is 1, already in the base currency USD.
    EXPECT_DOUBLE_EQ(qmkAdopt(manager.table<OffersTable>()->getRow(0))->getPipCost(), 1);
}

TEST_F(NyrProvider, KeepsItsMarkerUntilTheServerNamesAnother) {
    const auto marker = provider->getNonChangedValue();
    EXPECT_EQ(marker->get(), "!=");
    // The first text sets "~". An empty value and a missing property then both leave it in place,
    // and the marker object fetched before the loads shows each state.
    for (const char* text : {"0;\nNON_CHANGED_VALUE;~;", "0;\nNON_CHANGED_VALUE;;", "0;\n"}) {
        load(Code::SystemProperties, text);
        EXPECT_EQ(marker->get(), "~") << text;
    }
}

class RTMPProvider : public ProtocolFixture {
protected:
    RTMPProvider() : ProtocolFixture("Rtmp") {
        // The second symbol attribute must not replace the first, and the Other element must not
        // make 18 a known pair. SellAdj and BuyAdj are added to the bid and ask in the tests
        // below.
        load(Code::Instruments,
             R"(<List><Pair VELTSymId="17" Symbol="EUR/USD" ContractCurrency="EUR" Precision="5"
                            PointSize="0.001" SellAdj="0.25" BuyAdj="0.5" InstrumentType="2" symbol="no"/>
                      <Other VELTSymId="18"/></List>)");
    }

    static QmkRef<Response> level2Of(std::string_view message) {
        auto snapshot = qmkShare(new CLevel2MarketDataSnapshot);
        snapshot->fromFieldGroup(*groupOf(message));
        return qmkMake<Level2MarketDataSnapshotResponse>(std::move(snapshot));
    }
};

TEST_F(RTMPProvider, OpensTheSessionAndAsksForTheInstruments) {
    std::vector<Code> codes;
    EXPECT_THAT(initRequestsOf(*provider, codes),
                ElementsAre(HasSubstr("SessionInitMsg"), HasSubstr("SubscrList")));
    EXPECT_THAT(codes, ElementsAre(Code::SystemProperties, Code::Instruments));
}

TEST_F(RTMPProvider, CompletesThePropertiesWithDefaultPermissions) {
    load(Code::SystemProperties, R"(<SysConfigMsg><Prop NAME="URL" Value="a&b&lt;" value="second"/>
        <Prop name="lonely"/><prop name="small" value="1"/><Prop name="DP_89" value="Y"/></SysConfigMsg>)");
    // The first four names appear in the message: entities stay as written, the first of two
    // values wins, a Prop without a value is not stored and a lowercase prop element is ignored.
    // The names after them get their values from the defaults.
    const std::pair<const char*, const char*> cases[] = {
        {"URL", "a&b&lt;"}, {"lonely", nullptr}, {"small", nullptr}, {"DP_89", "Y"}, {"DP_81", "Y"},
        {"DP_108", "N"},    {"DP_92", "Y"},      {"TP_81", "N"},     {"CP_96", "N"},
    };
    for (const auto& [name, value] : cases) {
        EXPECT_STREQ(desk->systemProperties().findProperty(name), value) << name;
    }
}

TEST_F(RTMPProvider, ChangingSubscriptionsNeedsTheServersConsent) {
    const auto mayChangeWith = [&](const std::string& property) {
        // TP_89 alone does not enable the change; the second property must also be there, and its
        // value must be "y", not "Yes".
        load(Code::SystemProperties, R"(<Prop name="TP_89" value="Y"/>)" + property);
        return desk->permissionChecker().checkCode89("EUR/USD") == PermissionStatus::PERMISSION_ENABLED;
    };
    EXPECT_TRUE(mayChangeWith(R"(<Prop name="RTMP_SYMBOL_SUBSCR_ENABLED" value="y"/>)"));
    EXPECT_FALSE(mayChangeWith(R"(<Prop name="RTMP_SYMBOL_SUBSCR_ENABLED" value="Yes"/>)"));
    EXPECT_FALSE(mayChangeWith(""));
}

TEST_F(RTMPProvider, ReadsThePricesOfKnownPairsUpToAFault) {
    // Pair 18 is unknown and skipped, PAIR is accepted in capitals, and the tag cut off at the end
    // stops the reading but keeps the row before it.
    const auto reply = responseOf(Type::OFFERS_TABLE, R"(<List><Pair VELTSymId="18"/>
        <PAIR VELTSymId="17" QuoteID="Q1" LowValue="1" HighValue="4" BidPx="2" AskPx="3"/><Pair VELTSymId=)");
    const auto reader = readOffers(reply);
    ASSERT_EQ(reader->size(), 1);
    // Bid is 2 + 0.25 and Ask is 3 + 0.5, while Low and High are shown as sent.
    EXPECT_EQ(describe(*qmkAdopt(reader->getRow(0)), 18),
              "OfferID=17 Instrument=EUR/USD QuoteID=Q1 Bid=2.25 Ask=3.5 Low=1 High=4 Volume=0 Time=0 "
              "BidTradable= AskTradable= SellInterest=0 BuyInterest=0 ContractCurrency=EUR Digits=5 "
              "PointSize=0.001 SubscriptionStatus= InstrumentType=2");
    EXPECT_FALSE(factory->fillTable(*reply));
}

TEST_F(RTMPProvider, ReadsTheFirstLadderOfEachLevel2Quote) {
    const auto reader =
        readOffers(level2Of("35=W2|268={9084={9000=18}{9000=17|299=Q1|H=7|9085="
                            "{9087={269=0|270=9}{269=0|270=2|276=0x}{269=1|270=3}{269=8|270=1}{269=7|270=4}}{"
                            "9087={269=0|270=8}}}}"
                            "{9084={9000=17}}"));
    // Pair 18 is dropped, but the second quote of pair 17 counts although it has no ladder.
    ASSERT_EQ(reader->size(), 2);
    // In the first ladder the bid of 9 gives way to the later 2, so Bid is 2 + 0.25. The second
    // ladder's 8 is not used. The bid entry with field 276 reads as I, the ask entry without it as
    // T.
    EXPECT_EQ(describe(*qmkAdopt(reader->getRow(0)), 11),
              "OfferID=17 Instrument=EUR/USD QuoteID=Q1 Bid=2.25 Ask=3.5 Low=1 High=4 Volume=7 Time=0 "
              "BidTradable=I AskTradable=T");
}

TEST_F(RTMPProvider, LeavesOnlyUpdatesToItsDelegate) {
    const auto tick = updateOf("OFFER;U;17;Q1\n");
    EXPECT_FALSE(readOffers(tick));

    const auto delegate = createResponseReaderFactory("NYR");
    // The fixture connected its manager only to its own factory, so the delegate needs it set
    // separately.
    delegate->setTablesManager(qmkShare(&manager));
    factory->setDelegate(delegate);
    EXPECT_EQ(readOffers(tick)->size(), 1);
    // An offers reply in XML still yields its row with a delegate in place; only the update needed
    // the delegate.
    EXPECT_EQ(readOffers(responseOf(Type::OFFERS_TABLE, R"(<Pair VELTSymId="17"/>)"))->size(), 1);

    factory->setDelegate(nullptr);
    EXPECT_FALSE(readOffers(tick));
}

}  // namespace
}  // namespace quillmark::test
