#include <thread>

#include "protocols/PreEventResponseListener.h"
#include "protocols/ProtocolFixture.h"

namespace quillmark::test {
namespace {

class InstrumentUpdates : public ProtocolFixture {
protected:
    InstrumentUpdates() {
        load(Code::Instruments, "INSTRMT;\n" + numberedRow(41));
        listener->attach(qmkShare(&manager), provider->getNonChangedValue());
    }

    void deliver(const std::string& rows) { listener->onTablesUpdates(updateOf(rows).get()); }

    /// An update of instrument "0" that carries nothing but `carried`.
    static std::string sparseUpdate(const std::string& marker, Cells carried) {
        for (int column = 1; column <= 40; ++column) carried.emplace(column, marker);
        return std::string("INSTRMT;U;").append(numberedRow(41, carried));
    }

    const QmkRef<PreEventResponseListener> listener = qmkMake<PreEventResponseListener>();
};

TEST_F(InstrumentUpdates, EitherMarkerKeepsTheStoredValueInTheTableAndInTheStore) {
    load(Code::SystemProperties, "0;\nNON_CHANGED_VALUE;~;\n");
    load(Code::Offers, "OFFER;\n0;Q1;;;;100;200;\n");
    OffersTable& offers = *manager.table<OffersTable>();

    for (const auto& [marker, status] : {std::pair("!=", "C"), {"~", "O"}}) {
        const std::string rows = sparseUpdate(marker, {{33, status}});
        auto row = qmkAdopt(static_cast<OfferRow*>(readUpdate(rows)->getOfferRow(0)));
        ASSERT_TRUE(row) << marker;
        EXPECT_TRUE(row->isTradingStatusValid());
        EXPECT_FALSE(row->isPointSizeValid() || row->isInstrumentValid() || row->isBidValid());

        offers.updateRow(std::move(row));
        const auto live = qmkAdopt(offers.getRow(0));
        EXPECT_EQ(std::tie(live->data().instrument, live->data().bid, live->data().tradingStatus),
                  std::tuple("9", 115, status));

        deliver(rows);
        const InstrumentRecordPtr stored = instruments.findRecord("0");
        EXPECT_EQ(std::tie(stored->symbol, stored->pointSize, stored->lotSize, stored->column23,
                           stored->tradingStatus, stored->unchangedMask),
                  std::tuple("9", 13, 36, "23", status, 0U));
    }
}

TEST_F(InstrumentUpdates, OnlyAnUpdateMustMatchTheStoredInstrument) {
    const struct {
        const char* kind;
        const char* offerID;
        const char* column23;
        bool reachesReader;
        bool reachesStore;
    } cases[] = {
        {"U", "0", "23", true, true},    {"U", "0", "other", false, false}, {"U", "new", "23", false, false},
        {"D", "0", "23", true, true},    {"I", "0", "other", false, true},  {"I", "new", "23", false, true},
        {"u", "odd", "23", false, true}, {"I", "!=", "23", false, false},
    };
    int lotSize = 1000;
    for (const auto& c : cases) {
        const Cells cells{{0, c.offerID}, {23, c.column23}, {36, std::to_string(++lotSize)}};
        const std::string rows = std::string("INSTRMT;") + c.kind + ';' + numberedRow(41, cells);
        SCOPED_TRACE(rows);
        EXPECT_EQ(readUpdate(rows)->size() == 1, c.reachesReader);
        deliver(rows);
        const InstrumentRecordPtr stored = instruments.findRecord(c.offerID);
        EXPECT_EQ(stored && stored->lotSize == lotSize, c.reachesStore);
    }
    EXPECT_FALSE(instruments.findRecord(""));
}

TEST_F(InstrumentUpdates, OnlyARowThatBeginsWithTheTableNameCounts) {
    deliver(
        "ORDER;I;O1;;;INSTRMT;I;forged;\nxINSTRMT;I;forged\nINSTRMT;I;real\n\nINSTRMT;I;\nOFFER;I;forged\n");
    EXPECT_TRUE(instruments.findRecord("real"));
    EXPECT_FALSE(instruments.findRecord("forged"));
    EXPECT_FALSE(instruments.findRecord(""));

    listener->detach();
    listener->onTablesUpdates(nullptr);
    deliver("INSTRMT;I;late\n");
    EXPECT_FALSE(instruments.findRecord("late"));
}

TEST_F(InstrumentUpdates, AReconnectMayChangeTheMarkerWhileUpdatesAreRead) {
    constexpr int kRounds = 300;
    const std::jthread reconnects([this] {
        for (int i = 0; i < kRounds; ++i) {
            load(Code::SystemProperties, "0;\nNON_CHANGED_VALUE;" + std::string(20 + i, '~'));
            listener->attach(qmkShare(&manager), provider->getNonChangedValue());
        }
    });
    const std::string rows = sparseUpdate("!=", {});
    for (int i = 0; i < kRounds; ++i) {
        EXPECT_EQ(readUpdate(rows)->size(), 1);
        deliver(rows);
    }
    EXPECT_EQ(instruments.findRecord("0")->pointSize, 13);
}

}  // namespace
}  // namespace quillmark::test
