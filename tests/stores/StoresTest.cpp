/*
 * Checks the stores of instruments, margins and system properties, and the factory that builds
 * offer rows from a quote and an instrument record. An instrument record is replaced as a whole,
 * so a reader who holds the old one goes on seeing it unchanged. The thread tests write matching
 * values into two fields and look for a pair that does not match.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "stores/AccountsPropertiesTable.h"
#include "stores/InstrumentsTable.h"
#include "stores/OfferRowFactory.h"
#include "stores/SystemProperties.h"

namespace quillmark {
namespace {

TEST(InstrumentsTable, AReplacedRecordKeepsItsEntryAndItsFirstName) {
    const auto store = qmkMake<InstrumentsTable>();
    store->add({.offerID = "1", .symbol = "EUR/USD"});
    const auto held = store->findRecord("1");
    const Event<>* const priceEvent = store->getPriceEvent("1");
    store->add({.offerID = "1", .symbol = "Euro"});
    store->add({.offerID = "2", .symbol = "EUR/USD"});

    EXPECT_EQ(held->symbol, "EUR/USD");
    // The name still leads to entry 1, whose record now says "Euro". Neither that new symbol nor
    // instrument 2, which carries the old one, changes where names lead.
    EXPECT_EQ(store->findRecordByName("EUR/USD")->symbol, "Euro");
    EXPECT_FALSE(store->findRecordByName("Euro"));
    EXPECT_EQ(store->getPriceEvent("1"), priceEvent);
    EXPECT_FALSE(store->getPriceEvent("3"));
}

TEST(Stores, ReadersSeeWholeRecordsWhileTwoThreadsAddTheSameOnes) {
    const auto instruments = qmkMake<InstrumentsTable>();
    const auto margins = qmkMake<AccountsPropertiesTable>();
    const auto work = [&](int value) {
        for (int i = 0; i < 2000; ++i) {
            const std::string id = std::to_string(i);
            instruments->add({.offerID = id, .precision = value, .lotSize = value});
            margins->add({"profile", id, 1.0 * value, 1.0 * value});
            const auto instrument = instruments->findRecord(id);
            const auto margin = margins->find("profile", id);
            ASSERT_EQ(instrument->precision, instrument->lotSize);
            ASSERT_EQ(margin->firstMargin, margin->secondMargin);
        }
    };
    // Joined only when the test ends, so the two lookups at the end may run beside it; their keys
    // are never added.
    const std::jthread other(work, 1);
    work(2);
    EXPECT_FALSE(margins->find("other", "1"));
    EXPECT_FALSE(margins->find("profile", "x"));
}

TEST(InstrumentsTable, MergesFromTwoThreadsKeepBothChangesOfNewAndKnownInstruments) {
    const auto store = qmkMake<InstrumentsTable>();
    constexpr int kInstruments = 2000;
    // Stores the even ids beforehand, so the merges meet known instruments as well as new ones.
    for (int i = 0; i < kInstruments; i += 2) store->add({.offerID = std::to_string(i)});
    const auto work = [&](int InstrumentRecord::*field) {
        for (int i = 0; i < kInstruments; ++i) {
            const std::string id = std::to_string(i);
            // The callback gets null for an unknown instrument. Reading the stored record and
            // storing the changed copy have to be one step, or one thread would undo the field
            // that the other has just set.
            store->merge(id, [&](const InstrumentRecord* stored) {
                InstrumentRecord merged = stored ? *stored : InstrumentRecord{.offerID = id};
                merged.*field = i;
                return std::optional(merged);
            });
        }
    };
    {
        const std::jthread other(work, &InstrumentRecord::precision);
        work(&InstrumentRecord::lotSize);
    }
    for (int i = 0; i < kInstruments; ++i) {
        const auto record = store->findRecord(std::to_string(i));
        ASSERT_EQ(std::pair(record->precision, record->lotSize), std::pair(i, i)) << i;
    }
    // An empty result leaves no record behind.
    store->merge("none", [](const InstrumentRecord*) { return std::optional<InstrumentRecord>(); });
    EXPECT_FALSE(store->findRecord("none"));
}

TEST(SystemProperties, DefaultsCompleteEveryListWithoutOverridingIt) {
    const auto listOf = [](const char* name, const char* value) {
        SystemPropertiesData data;
        data.add(name, value);
        return data;
    };
    const auto properties = qmkMake<SystemProperties>(listOf("A", ""));
    properties->setDefaults(listOf("A", "default"));
    EXPECT_STREQ(properties->findProperty("A"), "");
    properties->replace(listOf("B", "2"));
    // The new list lacks A, so the default, which outlives replace(), fills it in.
    EXPECT_EQ(properties->find("A"), "default");

    const char* value = "";
    // With A and B present, the valid indexes are 0 and 1. The value starts non-null to show that
    // the failed call sets it to null.
    EXPECT_FALSE(properties->getProperty(2, value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(properties->findProperty(nullptr));
}

TEST(OfferRowFactory, AdjustsOnlyRealPricesAndMarksWhatAnUpdateLeavesOut) {
    const auto store = qmkMake<InstrumentsTable>();
    InstrumentRecord record{.offerID = "1", .symbol = "EUR/USD", .sellAdj = 0.0002, .buyAdj = 0.0003};
    store->add(record);
    const OfferRowFactory factory(*store);
    EXPECT_FALSE(factory.createRow({.offerID = "2"}, true));

    const auto row = factory.createRow({.offerID = "1", .rawBid = 1.2345}, true);
    EXPECT_STREQ(row->getInstrument(), "EUR/USD");
    // This is 1.2345 plus the 0.0002 of sellAdj. The ask was not given, so it stays 0 instead of
    // becoming 0.0003.
    EXPECT_DOUBLE_EQ(row->getBid(), 1.2347);
    EXPECT_EQ(row->getAsk(), 0);
    EXPECT_TRUE(row->isAskValid() && row->isValueDateValid() && row->isPipCostValid());

    record.unchangedMask = unchanged::kValueDate | unchanged::kSellAdj;
    const auto update = OfferRowFactory::createRowForInstrument({}, true, record);
    // The marked value date becomes invalid, but a marked sellAdj leaves the bid valid.
    EXPECT_FALSE(update->isValueDateValid());
    EXPECT_TRUE(update->isBidValid() && update->isTradingStatusValid());
}

TEST(OfferRowFactory, APriceThatItsAdjustmentOverflowsIsMissing) {
    // Each sum would be 2e308, above the largest double of about 1.8e308, so it becomes infinity,
    // and the row shows 0 for it as for a price that was not given.
    const auto row = OfferRowFactory::createRowForInstrument({.rawBid = 1e308, .rawAsk = 1e308}, true,
                                                             {.sellAdj = 1e308, .buyAdj = 1e308});
    EXPECT_EQ(row->getBid(), 0);
    EXPECT_EQ(row->getAsk(), 0);
}

}  // namespace
}  // namespace quillmark
