/*
 * Checks how the provider combines the instrument, the account and the server's properties into
 * quantities, margins, trailing steps and market status. Instrument data is read afresh by name,
 * so a later update shows in the next call, whereas the margin and trailing step tests call
 * loadSettings once the properties are in place. An unknown or null name gives zeros and a closed
 * market.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <optional>

#include "trading/DeskBuilder.h"

namespace quillmark::test {
namespace {

QmkRef<AccountRow> accountRow(AccountData data) { return qmkMake<AccountRow>(std::move(data), true); }

TEST(TradingSettingsProvider, QuantitiesFollowTheInstrumentAndForPairsTheAccount) {
    // Off pairs the unit is the lot size, or 1 if that is left out, and the minimum is rounded to
    // whole units with one unit as the least: 2500 / 1000 gives 3 units, 400 / 1000 still gives 1.
    // INT_MAX rounds up to 2147484 units of 1000, which no longer fits an int and is capped.
    // INT_MIN divided by -1 would not fit either, and one unit results.
    const struct {
        const char* name;
        InstrumentRecord instrument;
        // Counts for pairs only, those with instrumentType 1; without an account their three
        // figures are 0. The unit is the account's or, if it has none, BASE_UNIT_SIZE, and a
        // larger lot size replaces it: 50 beats 7. The account's limit of 5 goes before the
        // instrument's 9.
        std::optional<AccountData> account;
        std::array<int, 3> unitMinMax;
    } cases[] = {
        {"half rounds up", {.maxQuantity = 9, .minQuantity = 2500, .lotSize = 1000}, {}, {1000, 3000, 9}},
        {"less rounds down", {.minQuantity = 2499, .lotSize = 1000}, {}, {1000, 2000, 0}},
        {"at least one unit", {.minQuantity = 400, .lotSize = 1000}, {}, {1000, 1000, 0}},
        {"not a pair", {.maxQuantity = 9}, AccountData{.amountLimit = 5, .baseUnitSize = 7}, {1, 1, 9}},
        {"rounds past int", {.minQuantity = INT_MAX, .lotSize = 1000}, {}, {1000, INT_MAX, 0}},
        {"absurd", {.minQuantity = INT_MIN, .lotSize = -1}, {}, {-1, -1, 0}},
        {"pair, no account", {.instrumentType = 1, .maxQuantity = 9, .lotSize = 1000}, {}, {0, 0, 0}},
        {"pair, the server's unit",
         {.instrumentType = 1, .maxQuantity = 9},
         AccountData{},
         {10000, 10000, 9}},
        {"pair, the account's",
         {.instrumentType = 1, .maxQuantity = 9, .lotSize = 1},
         AccountData{.amountLimit = 5, .baseUnitSize = 7},
         {7, 7, 5}},
        {"pair, a larger lot",
         {.instrumentType = 1, .lotSize = 50},
         AccountData{.baseUnitSize = 7},
         {50, 50, 0}},
    };
    for (const auto& each : cases) {
        const auto desk = makeDesk(20, {{"BASE_UNIT_SIZE", "10000"}}, each.instrument);
        TradingSettingsProvider& settings = desk->tradingSettings();
        const auto account = each.account ? accountRow(*each.account) : nullptr;
        EXPECT_EQ((std::array{settings.getBaseUnitSize("X", account.get()),
                              settings.getMinQuantity("X", account.get()),
                              settings.getMaxQuantity("X", account.get())}),
                  each.unitMinMax)
            << each.name;
    }
}

TEST(TradingSettingsProvider, MarginsFollowTheServersSettings) {
    const struct {
        int systemType;
        Properties properties;
        const char* profile;
        // The numbers 2, 3 and 4 of profile P are multiplied by the unit, 100 here. SHOW_MR at
        // "other" picks the 2 and gives 200; "mmr" or no SHOW_MR picks the 3 and gives 300.
        double margin;
        // Takes an upper-case Y and is refused to type 24. When on, the levels are 3, 4 and 2
        // times the unit; when off, profile P gives 200 three times for type 20 and zeros for type
        // 24.
        bool threeLevels;
        std::array<double, 3> levels;
    } cases[] = {
        {20, {{"SHOW_MR", "other"}, {"THREE_LEVEL_MARGIN", "y"}}, "P", 200, false, {200, 200, 200}},
        {20, {{"SHOW_MR", "mmr"}}, "P", 300, false, {200, 200, 200}},
        {20, {{"THREE_LEVEL_MARGIN", "Y"}}, "P", 300, true, {300, 400, 200}},
        {24, {{"THREE_LEVEL_MARGIN", "Y"}}, "P", 300, false, {0, 0, 0}},
        {20, {{"THREE_LEVEL_MARGIN", "Y"}}, "unknown", 0, false, {0, 0, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto desk = makeDesk(each.systemType, each.properties, {.instrumentType = 1, .lotSize = 10});
        desk->tablesManager().accountsProperties().add({"P", "1234567", 2, 3, 4});
        TradingSettingsProvider& settings = desk->tradingSettings();
        settings.loadSettings();
        const auto account = accountRow({.baseUnitSize = 100, .levarageProfileID = each.profile});

        // Starting from -1 exposes a level that the call leaves unwritten, even where 0 is
        // expected.
        std::array<double, 3> levels{-1, -1, -1};
        EXPECT_EQ(settings.getMargin("X", account.get()), each.margin);
        EXPECT_EQ(settings.getMargins("X", account.get(), &levels[0], &levels[1], &levels[2]),
                  each.threeLevels);
        EXPECT_EQ(levels, each.levels);
        EXPECT_EQ(settings.getMargins("X", account.get(), nullptr, nullptr, nullptr), each.threeLevels);
        EXPECT_EQ(settings.getMargin("X", nullptr), 0);
    }
}

TEST(TradingSettingsProvider, TakesATrailingStepOnlyFromAWholeNumber) {
    // The defaults 30 and 500 apply when the text is missing or has anything behind the number,
    // even a blank. A blank and a plus sign in front are accepted, and an empty text counts as 0.
    const std::pair<Properties, std::pair<int, int>> cases[] = {
        {{}, {30, 500}},
        {{{"TRAILING_FLUCTUATE_PTS_MIN", ""}, {"TRAILING_FLUCTUATE_PTS_MAX", " +1000"}}, {0, 1000}},
        {{{"TRAILING_FLUCTUATE_PTS_MIN", "5 "}, {"TRAILING_FLUCTUATE_PTS_MAX", "1000x"}}, {30, 500}},
    };
    for (const auto& [properties, expected] : cases) {
        const auto desk = makeDesk(20, properties);
        TradingSettingsProvider& settings = desk->tradingSettings();
        settings.loadSettings();
        EXPECT_EQ(std::pair(settings.getTrailingStepMin(), settings.getTrailingStepMax()), expected);
    }
}

TEST(TradingSettingsProvider, ReadsTheInstrumentAsItIsNowAndClampsItsDistances) {
    const auto desk = makeDesk(20, {});
    TradingSettingsProvider& settings = desk->tradingSettings();
    EXPECT_EQ(settings.getMarketStatus("X"), 0);
    // Updates the same offer without giving a symbol, and X must still find it. Fractions are cut
    // towards zero, while 1e30 and -1e30 stop at the limits of int, since converting them directly
    // would be undefined.
    desk->tablesManager().instruments().add({.offerID = "1234567",
                                             .column27 = 2.9,
                                             .column28 = -2.9,
                                             .column29 = 1e30,
                                             .column30 = -1e30,
                                             .tradingStatus = "Closed"});
    EXPECT_EQ(settings.getMarketStatus("X"), 1);
    EXPECT_EQ((std::array{settings.getInstrumentColumn27("X"), settings.getInstrumentColumn28("X"),
                          settings.getInstrumentColumn29B("X"), settings.getInstrumentColumn30B("X")}),
              (std::array{2, -2, INT_MAX, INT_MIN}));

    const auto account = accountRow({.amountLimit = 5, .baseUnitSize = 7});
    // The cast gives both elements one type; with a bare nullptr the list's type could not be
    // deduced.
    for (const char* unknown : {"Y", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(settings.getMarketStatus(unknown), 1);
        EXPECT_EQ(settings.getInstrumentColumn27(unknown), 0);
        EXPECT_EQ(settings.getBaseUnitSize(unknown, account.get()), 0);
        EXPECT_EQ(settings.getMinQuantity(unknown, account.get()), 0);
        EXPECT_EQ(settings.getMaxQuantity(unknown, account.get()), 0);
        EXPECT_EQ(settings.getMargin(unknown, account.get()), 0);
    }
}

}  // namespace
}  // namespace quillmark::test
