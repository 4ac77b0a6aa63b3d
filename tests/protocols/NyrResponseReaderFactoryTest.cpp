#include <cmath>
#include <random>
#include <thread>

#include "protocols/InstrumentUpdates.h"
#include "protocols/ProtocolFixture.h"

namespace quillmark::test {
namespace {

using Factory = IQmkResponseReaderFactory;

class NyrReaders : public ProtocolFixture {
protected:
    NyrReaders() { instruments.add({.offerID = "1", .symbol = "EUR/USD", .sellAdj = 0.25, .buyAdj = 0.5}); }

    auto readHistory(const std::string& text, MarketDataSnapshotResponse::Details details) {
        return read(&Factory::createMarketDataSnapshotReader,
                    qmkMake<MarketDataSnapshotResponse>("R1", text, std::move(details)));
    }

    /// How many of the factory's thirteen operations accept `response`.
    int countAnswers(Factory& readers, IQmkResponse* response) {
        const auto count = [&](auto... create) { return (!!qmkAdopt((readers.*create)(response)) + ...); };
        return count(&Factory::createTablesUpdatesReader, &Factory::createMarketDataSnapshotReader,
                     &Factory::createOffersTableReader, &Factory::createAccountsTableReader,
                     &Factory::createOrdersTableReader, &Factory::createTradesTableReader,
                     &Factory::createClosedTradesTableReader, &Factory::createMessagesTableReader,
                     &Factory::createOrderResponseReader, &Factory::createLastOrderUpdateResponseReader,
                     &Factory::createCommandResponseReader, &Factory::createSystemPropertiesReader) +
               readers.processMarginRequirementsResponse(response);
    }
};

TEST_F(NyrReaders, AnUpdateKeepsOnlyTheChangesThatItUnderstandsEachWithItsOwnKind) {
    const auto reader = readUpdate(
        "OFFER;U;unknown;\nORDER;D;O1;\nORDER\nORDER;I;\n\norder;U;O2;\nORDER;u;O3;\nORDER;;O4;\n"
        "ACCT;Upd;A1;;;;100;\nACCT;I;A2");
    EXPECT_EQ(reader->getServerTime(), 40973.25);
    ASSERT_EQ(reader->size(), 3);
    EXPECT_STREQ(qmkAdopt(reader->getOrderRow(0))->getOrderID(), "O1");
    EXPECT_EQ(qmkAdopt(reader->getAccountRow(1))->getBalance(), 100);
    EXPECT_EQ(qmkAdopt(reader->getAccountRow(2))->getBalance(), 0);

    using enum QmkUpdateType;
    int index = -1;
    for (const QmkUpdateType kind : {UNKNOWN, DELETE, UPDATE, INSERT, UNKNOWN}) {
        EXPECT_EQ(reader->getUpdateType(index), kind) << index;
        EXPECT_EQ(reader->getOfferRow(index++), nullptr);
    }
    EXPECT_EQ(reader->getUpdateTable(3), QmkTableType::UNKNOWN);
}

TEST_F(NyrReaders, TheOffersOfAnUpdateAreReadWhateverTheirKind) {
    const auto reader = readOffers(updateOf("OFFER;I;1;Q1\nACCT;U;1;\nOFFER;U;2;Q2\nOFFER;?;1;Q3\n"));
    ASSERT_EQ(reader->size(), 2);
    EXPECT_STREQ(qmkAdopt(reader->getRow(1))->getQuoteID(), "Q3");
    EXPECT_EQ(readOffers(updateOf(""))->size(), 0);
}

TEST_F(NyrReaders, ATableReaderChecksItsIndexesAndItsRowsOutliveIt) {
    auto reader = read(&Factory::createAccountsTableReader, responseOf(Type::ACCOUNTS_TABLE, "ACCT\nA1\nA2"));
    EXPECT_EQ(qmkAdopt(reader->getColumns())->size(), 16);
    EXPECT_STREQ(static_cast<const char*>(reader->getCell(1, 0)), "A2");
    EXPECT_TRUE(reader->isCellValid(1, 15));
    for (const auto& [row, column] : {std::pair(-1, 0), {2, 0}, {0, -1}, {0, 16}}) {
        EXPECT_EQ(reader->getCell(row, column), nullptr);
        EXPECT_FALSE(reader->isCellValid(row, column));
    }
    EXPECT_EQ(reader->getRow(2), nullptr);

    const auto row = qmkAdopt(reader->getRow(0));
    reader.reset();
    EXPECT_STREQ(row->getAccountID(), "A1");
}

TEST_F(NyrReaders, ANumberCellKeepsTheSignOfZero) {
    const auto reader = read(&Factory::createAccountsTableReader,
                             responseOf(Type::ACCOUNTS_TABLE, "ACCT\nA1;;;;-0;\nA2;;;;0;"));
    ASSERT_EQ(reader->size(), 2);
    EXPECT_TRUE(std::signbit(qmkAdopt(reader->getRow(0))->getBalance()));
    EXPECT_FALSE(std::signbit(qmkAdopt(reader->getRow(1))->getBalance()));
}

TEST_F(NyrReaders, ACommandNeedsCodeZeroAndAnOrderAlsoItsSecondRow) {
    const struct {
        const char* text;
        bool commandDone;
        bool orderMade;
        const char* error = "";
        const char* orderID = "";
    } cases[] = {
        {"0;ok;\n77;Y;\n88;", true, true, "", "77"},
        {"0\n\n77", true, true, "", "77"},
        {"0", true, false},
        {"0;\n\n", true, false},
        {"5;No margin;more\n77;", false, false, "No margin"},
        {"3", false, false},
        {"", false, false},
        {";0\n77", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto command = read(&Factory::createCommandResponseReader, responseOf(Type::COMMAND, c.text));
        EXPECT_EQ(command->isSuccessful(), c.commandDone);
        EXPECT_STREQ(command->getErrorDescription(), c.error);
        const auto order = read(&Factory::createOrderResponseReader, responseOf(Type::CREATE_ORDER, c.text));
        EXPECT_EQ(order->isSuccessful(), c.orderMade);
        EXPECT_STREQ(order->getErrorDescription(), c.error);
        EXPECT_STREQ(order->getOrderID(), c.orderID);
    }
}

TEST_F(NyrReaders, TheLastOrderUpdateIsThatOfTheLastRow) {
    const struct {
        const char* text;
        QmkUpdateType kind;
        const char* orderID;
    } cases[] = {
        {"0;U;H\nx;u;O1\nx;d;O2\n\n", QmkUpdateType::DELETE, "O2"},
        {"0;\nx;Upd;O1", QmkUpdateType::UNKNOWN, "O1"},
        {"0;\nx;U;O1\nx;I", QmkUpdateType::INSERT, nullptr},
        {"0;U;H\n", QmkUpdateType::UNKNOWN, nullptr},
    };
    for (const auto& c : cases) {
        const auto reader =
            read(&Factory::createLastOrderUpdateResponseReader, responseOf(Type::LAST_ORDER_UPDATE, c.text));
        const auto order = qmkAdopt(reader->getOrder());
        EXPECT_EQ(reader->getUpdateType(), c.kind) << c.text;
        EXPECT_STREQ(order ? order->getOrderID() : nullptr, c.orderID) << c.text;
    }
}

TEST_F(NyrReaders, HistoryIsAdjustedAndOldestFirst) {
    const std::string older = "20120305-06:00:00;1;2;3;4;5;6;7;8;9;\n";
    const std::string newer = "20120306-06:00:00;1;1;1;1;1;1;1;1;1;\n";
    for (const std::string& text : {older + newer + '\n', newer + older}) {
        const auto bars = readHistory(text, {.time = 2.5, .number = 7, .symbol = "EUR/USD", .periodCode = 1});
        ASSERT_EQ(bars->size(), 2);
        EXPECT_TRUE(bars->isBar());
        EXPECT_EQ(bars->getDate(0), 40973.25);
        EXPECT_EQ((std::vector{bars->getBidOpen(0), bars->getBidClose(0), bars->getBidHigh(0),
                               bars->getBidLow(0), bars->getAskOpen(0), bars->getAskClose(0),
                               bars->getAskHigh(0), bars->getAskLow(0), bars->getBid(0), bars->getAsk(0)}),
                  (std::vector{1.25, 2.25, 3.25, 4.25, 5.5, 6.5, 7.5, 8.5, 2.25, 6.5}));
        EXPECT_EQ(bars->getVolume(0), 9);
        EXPECT_EQ(bars->getTag9098Value(), 7);
        EXPECT_EQ(bars->getTag9099Time(), 2.5);
        EXPECT_EQ(bars->getBid(2) + bars->getAsk(-1), 0);
    }

    const auto ticks = readHistory(older, {.symbol = "unknown"});
    EXPECT_FALSE(ticks->isBar());
    EXPECT_EQ(ticks->getBid(0), 2);
}

TEST_F(NyrReaders, APastPriceThatItsAdjustmentOverflowsIsMissing) {
    instruments.add({.offerID = "2", .symbol = "Huge", .sellAdj = 1e308, .buyAdj = -1e308});
    const auto bars =
        readHistory("20120305-06:00:00;1e308;2;3;4;-1e308;", {.symbol = "Huge", .periodCode = 1});
    EXPECT_EQ(bars->getBidOpen(0), 0);
    EXPECT_EQ(bars->getAskOpen(0), 0);
}

TEST_F(NyrReaders, SystemPropertiesArePairsAfterTheHeader) {
    const std::pair<const char*, const char*> cases[] = {
        {"0;x;\nA;1;\nB;;\n", "A=1 B= "},
        {"0;\n\nA;1;B;2;\n\nC;3", "A=1 B=2 C=3 "},
        {"0;\nA;1;\nnameless", "A=1 "},
        {"A;1;", ""},
    };
    for (const auto& [text, expected] : cases) {
        const auto reader =
            read(&Factory::createSystemPropertiesReader, responseOf(Type::SYSTEM_PROPERTIES, text));
        std::string pairs;
        const char* value = nullptr;
        for (int i = 0; const char* name = reader->getProperty(i, value); ++i) {
            pairs.append(name).append("=").append(value).append(" ");
        }
        EXPECT_EQ(pairs, expected) << text;
    }
}

TEST_F(NyrReaders, OnlyAMarginReplyChangesTheMargins) {
    const auto process = [&](Type type, const char* text) {
        return factory->processMarginRequirementsResponse(responseOf(type, text).get());
    };
    EXPECT_TRUE(process(Type::MARGIN_REQUIREMENTS, "0;\nP;1;9;9;9;\nP;1;2;3;4;\n"));
    EXPECT_FALSE(process(Type::ACCOUNTS_TABLE, "0;\nP;1;7;7;7;\n"));
    const auto margins = manager.accountsProperties().find("P", "1").value();
    EXPECT_EQ(std::tie(margins.firstMargin, margins.secondMargin, margins.thirdMargin), std::tuple(2, 3, 4));
}

TEST_F(NyrReaders, WhatCannotBeReadGetsNoReaderAndFillsNothing) {
    struct Foreign : TThreadSafeAddRefImpl<IQmkResponse> {
        QmkResponseType getType() override { return Type::OFFERS_TABLE; }
        const char* getRequestID() override { return ""; }
    } foreign;
    EXPECT_EQ(countAnswers(*factory, nullptr), 0);
    EXPECT_EQ(countAnswers(*factory, &foreign), 0);
    EXPECT_FALSE(factory->fillTable(foreign));

    const auto command = qmkMake<CommandResponseImpl>(Type::COMMAND, "R1", "0;", Code::EditOrder);
    EXPECT_EQ(countAnswers(*factory, command.get()), 10);  // Not history, offers or margins.
    EXPECT_FALSE(factory->fillTable(*command));
    EXPECT_EQ(countAnswers(*createResponseReaderFactory("rtmp"), command.get()), 0);

    const auto bare = createResponseReaderFactory("");
    const auto offers = responseOf(Type::OFFERS_TABLE, "OFFER\n1");
    const auto history = qmkMake<MarketDataSnapshotResponse>("R1", "", MarketDataSnapshotResponse::Details());
    EXPECT_EQ(countAnswers(*bare, offers.get()), 9);
    EXPECT_EQ(countAnswers(*bare, history.get()), 9);
    EXPECT_EQ(countAnswers(*bare, responseOf(Type::MARGIN_REQUIREMENTS, "").get()), 9);
    EXPECT_FALSE(bare->fillTable(*offers));
    bare->setTablesManager(qmkMake<TablesManager>());
    EXPECT_FALSE(bare->fillTable(*offers));
}

TEST_F(NyrReaders, SeveralThreadsSurviveReadingTheSameGarbage) {
    const char* const pieces[] = {";",
                                  ";",
                                  ";;;;",
                                  "\n",
                                  "\nOFFER;U;1;",
                                  "\nINSTRMT;I;",
                                  "\nMAIL;I;;;;;;;;",
                                  "1",
                                  "!=",
                                  "-1e999",
                                  "\xff",
                                  "99999999999999",
                                  "<BASE64-DATA>====",
                                  "</BASE64-DATA>",
                                  "<DEFLATE-DATA>x</DEFLATE-DATA>"};
    std::mt19937 random(1);
    std::vector<QmkRef<Response>> messages;
    while (messages.size() < 200) {
        std::string text;
        for (int i = 0; i < 60; ++i) text += pieces[random() % std::size(pieces)];
        messages.push_back(updateOf(text));
    }
    const auto readAll = [&] {
        for (const auto& message : messages) {
            EXPECT_EQ(countAnswers(*factory, message.get()), 11);
            applyInstrumentUpdates(message->getPayload(), *provider->getNonChangedValue(), instruments);
        }
    };
    const std::jthread other(readAll);
    readAll();
}

}  // namespace
}  // namespace quillmark::test
