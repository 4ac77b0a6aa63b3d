#include "RequestFixture.h"
#include "support/CommaLocale.h"
#include "support/GroupText.h"

namespace quillmark::test {
namespace {

using enum QmkRequestParam::Key;

struct Case {
    Form form;
    std::string expected;
};

struct CommandBuilding : RequestFixture {
    void expectSent(const std::vector<Case>& cases) const {
        for (const Case& c : cases) {
            EXPECT_EQ(sent(build(c.form.toMap())), c.expected);
            EXPECT_STREQ(factory->getLastError(), "") << c.expected;
        }
    }

    void expectRefused(const std::vector<Case>& cases) const {
        for (const Case& c : cases) {
            SCOPED_TRACE(&c - cases.data());
            EXPECT_EQ(sent(build(c.form.toMap())), "null");
            EXPECT_EQ(factory->getLastError(), c.expected);
        }
    }
};

Form order(const char* type) {
    return command("CreateOrder")
        .with(OrderType, type)
        .with(OfferID, "1")
        .with(AccountID, "A")
        .with(BuySell, "B")
        .with(Amount, 10);
}

/// A value for nearly every key, to show what each command picks and what it ignores.
Form everything(const char* type) {
    Form form = order(type);
    form.values.insert({{TradeID, "T"},           {Rate, "r"},
                        {RateStop, "s"},          {RateLimit, "l"},
                        {TrailStepStop, "ts"},    {TrailStep, "t"},
                        {TimeInForce, "IOC"},     {CustomID, "c"},
                        {OrderID, "O"},           {NetQuantity, "N"},
                        {RateMin, "lo"},          {RateMax, "hi"},
                        {ContingencyID, "G"},     {SubscriptionStatus, "V"},
                        {ClientRate, "cr"},       {ContingencyGroupType, 5},
                        {PrimaryQID, "P"},        {AccountName, "N"},
                        {LookupField, "OrderID"}, {LookupValue, "123"}});
    return form;
}

Form entry(const char* type) { return order(type).with(Rate, "r"); }
Form member(const char* id) { return Form().with(AccountID, "A").with(OrderID, id); }
Form joinNew(Form::Value type) {
    return command("JoinToNewContingencyGroup").with(ContingencyGroupType, type);
}
Form joinExisting() { return command("JoinToExistingContingencyGroup").with(ContingencyGroupType, 1); }

std::string missing(const std::string& name) {
    return "The required parameter '" + name + "' must be specified";
}

const std::string kMarket = "34: Stage=O OfferID=1 AcctID=A BuySell=B Quantity=10";
const std::string kStopEntry = kMarket + " Rate=r Side=1";
const std::string kLimitEntry = kMarket + " Rate=r Side=-1";

TEST_F(CommandBuilding, AMarketOrderIsOneWholeMessageWhateverTheLocale) {
    const CommaLocale locale;
    ASSERT_TRUE(locale.isActive());
    const auto request = build(order("om").with(Command, "createorder").with(RateStop, 1.23456789).toMap());
    const std::string id = request->getRequestID();
    EXPECT_EQ(textOf(*messageOf(request)),
              "35=U54|336=TS|625=SUB|112=" + id +
                  "|9028=34|9016={9017=Stage|9018=O}{9017=OfferID|9018=1}"
                  "{9017=AcctID|9018=A}{9017=BuySell|9018=B}{9017=Quantity|9018=10}{9017=RateS|9018=1.234568}"
                  "{9017=QID|9018=" +
                  id +
                  "}{9017=QTXT|9018=ZNTA}"
                  "{9017=Parties|9018=[" QUILLMARK_BROKER_DOMAIN ",C,13,qmk2,4]}");
}

TEST_F(CommandBuilding, EachOrderTypeSendsItsFieldsInOrder) {
    const std::string optional = " GTC=IOC QTXT=c CLIENTRATE=cr";
    const std::string group = " CONTINGENCY_TYPE=5 CONTINGENCY_ID=G";
    const std::string attached = " TrailUpdatePipsS=ts RateS=s RateL=l";
    const std::string onTrade = "34: Stage=C OfferID=1 AcctID=A TradeID=T BuySell=B Quantity=10";
    expectSent({
        {everything("OM"), kMarket + optional + attached},
        {everything("O"), kMarket + " Rate=r" + optional + attached},
        {everything("OR"),
         "34: Stage=O Rate2=lo RATE3=hi OfferID=1 AcctID=A BuySell=B Quantity=10" + optional + attached},
        {everything("CM"), onTrade + optional + attached},
        {everything("C"), onTrade + " Rate=r" + optional + attached},
        {everything("CR"),
         "34: Stage=C Rate2=lo RATE3=hi OfferID=1 AcctID=A BuySell=B Quantity=10 TradeID=T"
         " NET_QTY_FLG=N" +
             optional + attached},
        {everything("SE"), kStopEntry + " TrailUpdatePips=t" + optional + group + attached},
        {everything("LE"), kLimitEntry + optional + group + attached},
        {everything("S"), onTrade + " Side=1 TrailUpdatePips=t" + optional + " Rate=r"},
        {everything("L"), onTrade + " Side=-1" + optional + " Rate=r"},
    });
}

TEST_F(CommandBuilding, SidesPegsAndNetQuantities) {
    const auto net = [](const Form& form) { return form.without(Amount).with(NetQuantity, "Y"); };
    expectSent({
        {entry("SE").with(BuySell, "S"),
         "34: Stage=O OfferID=1 AcctID=A BuySell=S Quantity=10 Rate=r Side=-1"},
        {entry("LE").with(BuySell, "b"),
         "34: Stage=O OfferID=1 AcctID=A BuySell=b Quantity=10 Rate=r Side=1"},
        {order("OM")
             .with(TrailStepStop, 1)
             .with(PegTypeStop, "O")
             .with(PegOffsetStop, -3)
             .with(PegTypeLimit, "M")
             .with(PegOffsetLimit, 4),
         kMarket +
             " TrailUpdatePipsS=1 PEG_TYPES=0 PRICE_OFFSET_PIPS_S=-3 PEG_TYPEL=1 PRICE_OFFSET_PIPS_L=4"},
        {order("L").with(TradeID, "T").with(PegType, "M").with(PegOffset, 2),
         "34: Stage=C OfferID=1 AcctID=A TradeID=T BuySell=B Quantity=10 Side=-1 PEG_TYPE=1 "
         "PRICE_OFFSET_PIPS=2"},
        {net(order("CM")), "34: Stage=O OfferID=1 AcctID=A NET_QTY_FLG=Y BuySell=B"},
        {net(entry("C")), "34: Stage=O OfferID=1 AcctID=A NET_QTY_FLG=Y BuySell=B Rate=r"},
        {net(order("CR")).with(RateMin, "lo").with(RateMax, "hi"),
         "34: Stage=O Rate2=lo RATE3=hi OfferID=1 AcctID=A BuySell=B NET_QTY_FLG=Y"},
        {net(entry("SE")), "34: Stage=O OfferID=1 AcctID=A BuySell=B NET_QTY_FLG=Y Rate=r Side=1"},
        {net(entry("LE")), "34: Stage=O OfferID=1 AcctID=A BuySell=B NET_QTY_FLG=Y Rate=r Side=-1"},
        {order("CM").with(TradeID, "T").with(NetQuantity, "Y"),
         "34: Stage=O OfferID=1 AcctID=A TradeID=T BuySell=B Quantity=10"},
    });
}

TEST_F(CommandBuilding, EachOtherCommandSendsItsFields) {
    const auto full = [](const char* name) { return everything("OM").with(Command, name); };
    expectSent({
        {full("EditOrder"),
         "20: OrderID=O AcctID=A Quantity=10 GTC=IOC QTXT=c CLIENTRATE=cr TrailUpdatePips=t Rate=r"},
        {member("O").with(Command, "EditOrder"), "20: OrderID=O AcctID=A"},
        {full("DeleteOrder"), "19: OrderID=O"},
        {full("SetSubscriptionStatus"), "24: OfferID=1 Status=V"},
        {full("UpdateMarginRequirements").holding({Form()}), "138:"},
        {full("GetLastOrderUpdate"), "117: AcctReportID=N ReportID=N OrderID=123"},
        {full("RemoveFromContingencyGroup"), "131: OrderID=O AcctID=A"},
        {full("JoinToExistingContingencyGroup"), "131: CONTINGENCY_TYPE=5"},
        {order("OM").with(Command, "CreateOCO"), kMarket},
        {full("CreateOTO"), "34:"},
    });
}

TEST_F(CommandBuilding, ARefusedCommandSaysWhy) {
    const Form stop = order("S").with(TradeID, "T");
    const std::string trailing = " must be specified for using TrailStepStop parameters.";
    expectRefused({
        {Form(), missing("Command")},
        {command(""), missing("Command")},
        {command("Foo"), "Command 'Foo' does not exist."},
        {order(""), missing("OrderType")},
        {order("X"), "Order type 'X' does not exist."},
        {order("OM").without(Amount).with(NetQuantity, "Y"), missing("Amount")},
        {order("CM").without(Amount), missing("TradeID")},
        {command("GetLastOrderUpdate"), missing("")},
        {everything("").with(Command, "GetLastOrderUpdate").without(AccountName), missing("AccountName")},
        {order("OM").with(RateStop, 1.0).with(PegTypeStop, "O"),
         "Either 'RateStop' or both 'PegTypeStop' and 'PegOffsetStop' must be specified."},
        {order("OM").with(RateLimit, 1.0).with(PegOffsetLimit, 1),
         "Either 'RateLimit' or both 'PegTypeLimit' and 'PegOffsetLimit' must be specified."},
        {order("OM").with(PegTypeStop, "O"), "'PegOffsetStop' must be specified."},
        {member("O").with(Command, "EditOrder").with(PegOffset, 1), "'PegType' must be specified."},
        {stop.with(PegType, "o").with(PegOffset, 1), "The 'o' must be either O or M."},
        {order("OM").with(TrailStepStop, 1).with(PegTypeStop, "O"),
         "Either 'RateStop' or both 'PegTypeStop' and 'PegOffsetStop'" + trailing},
        {stop.with(TrailStep, 1), "Either 'Rate' or both 'PegType' and 'PegOffset'" + trailing},
        {stop, ""},
        {order("OR").with(RateMin, 1.0).without(Amount), ""},
        // The server would take these for removals.
        {member("O").with(Command, "JoinToExistingContingencyGroup"), missing("ContingencyGroupType")},
        {joinNew(0).with(AccountID, "A").with(OrderID, "O"), missing("ContingencyGroupType")},
    });
}

TEST_F(CommandBuilding, BatchesAndGroupsMarkTheirMembers) {
    const Form oco = command("CreateOCO").holding({entry("SE"), entry("LE")});
    const Form removal = member("O").with(Command, "DeleteOrder");
    const std::string plain = " CONTINGENCY_TYPE=0";
    const std::string either = " CONTINGENCY_TYPE=1";
    const std::string own = " CONTINGENCY_TYPE=5";
    expectSent({
        {command("DeleteOrder").holding({removal, removal}),
         "19: OrderID=O" + plain + " + 19: OrderID=O" + plain},
        {oco, kStopEntry + either + " + " + kLimitEntry + either},
        {command("CreateOCO").holding({entry("LE").with(ContingencyGroupType, 5)}), kLimitEntry + own},
        {command("CreateOrder").holding({oco, order("OM")}),
         kStopEntry + either + " + " + kLimitEntry + either + " + " + kMarket + plain},
        {command("CreateOCO").holding({command("CreateOTO").holding({order("OM")})}), kMarket},
        {command("CreateOTO").holding({order("OM"), entry("SE"), entry("LE").with(ContingencyGroupType, 5)}),
         kMarket + " + " + kStopEntry + " CONTINGENCY_TYPE=2 PRIMARY_QID=#1 + " + kLimitEntry + own +
             " PRIMARY_QID=#1"},
        {command("CreateOTO").holding({order("OM"), oco}),
         kMarket + " + " + kStopEntry + either + " PRIMARY_QID=#1 + " + kLimitEntry + either},
    });
}

TEST_F(CommandBuilding, JoinsNameTheirGroupInEveryMember) {
    const std::vector two = {member("a"), member("b")};
    const std::string toPrimary = "131: CONTINGENCY_TYPE=2 AcctID=A OrderID=b CONTINGENCY_ID=a";
    expectSent({
        {joinNew(1).holding(two),
         "131: CONTINGENCY_TYPE=1 AcctID=A OrderID=a + 131: CONTINGENCY_TYPE=1 AcctID=A OrderID=b"},
        {joinNew(2).holding(two), toPrimary},
        {joinNew("2").holding(two), toPrimary},
        {joinNew(2.0).holding(two), toPrimary},
        {joinNew(3).holding(two), "131: CONTINGENCY_TYPE=3 AcctID=A OrderID=b CONTINGENCY_ID=a"},
        {joinExisting().with(ContingencyID, "G").holding({member("a")}),
         "131: CONTINGENCY_ID=G CONTINGENCY_TYPE=1 AcctID=A OrderID=a"},
        // No join can be made of this, but a batch can.
        {joinExisting()
             .with(ContingencyGroupType, 123456)
             .holding({member("a").with(Command, "RemoveFromContingencyGroup")}),
         "131: OrderID=a AcctID=A CONTINGENCY_TYPE=123456"},
    });
}

TEST_F(CommandBuilding, OneBadChildRefusesTheWholeRequest) {
    for (const char* name : {"CreateOrder", "CreateOCO", "CreateOTO"}) {
        const auto after = [name](const Form& bad) { return command(name).holding({entry("LE"), bad}); };
        expectRefused({
            {after(entry("SE").without(Amount)), ""},
            {after(entry("SE").without(Command)), ""},
            {after(member("O").with(Command, "DeleteOrder")), ""},
            {after(command("")), missing("Command")},
            {after(command("Foo")), "Command 'Foo' does not exist."},
        });
    }
    expectRefused({
        {joinNew(1).without(ContingencyGroupType).holding({member("a")}), ""},
        {joinNew(1).holding({member("a"), member("b").without(AccountID)}), ""},
        {joinNew(2).holding({member("a")}), ""},
        {joinNew(2).holding({Form(), member("b")}), ""},
        {joinExisting().holding({member("a")}), ""},
    });
    for (const Form& parent : {command("CreateOTO"), joinNew(1), joinNew(2)}) {
        const auto map = parent.toMap();
        map->appendChild(qmkMake<ForeignMap>().get());
        EXPECT_FALSE(build(map));
    }
}

TEST_F(CommandBuilding, AFailureDeepInsideNestedGroupsIsFoundAtOnce) {
    Form form = order("X");
    for (int depth = 0; depth < 100; ++depth) form = command("CreateOTO").holding({form});
    expectRefused({{form, ""}});
}

TEST_F(CommandBuilding, TheChildrenOfARequestCarryTheIdsThatAreSent) {
    const auto request = build(command("CreateOCO").holding({entry("SE"), entry("LE")}).toMap());
    const OwnedGroup message = messageOf(request);
    EXPECT_STREQ(message->getString("112"), request->getRequestID());
    int index = 0;
    for (const auto& sentMember : Groups(*message, "9036")) {
        EXPECT_STREQ(sentMember.getString("112"),
                     qmkAdopt(request->getChildRequest(index++))->getRequestID());
    }
    EXPECT_EQ(request->getChildrenCount(), 2);
    EXPECT_EQ(request->getChildRequest(2), nullptr);
    EXPECT_EQ(request->getChildRequest(-1), nullptr);
}

}  // namespace
}  // namespace quillmark::test
