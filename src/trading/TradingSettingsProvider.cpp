/*
 * Computes quantities, unit sizes, market status and margins for a named instrument, finding its
 * record afresh on each call. Currency pairs depend on the account as well as the record, while
 * other instruments take their sizes from the record alone. An unknown instrument yields zeros and
 * a closed market instead of an error. The margin methods share one lookup and differ in which of
 * its three figures they hand out, as the loaded settings direct.
 */
#include "trading/TradingSettingsProvider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Numbers.h"
#include "common/Text.h"
#include "trading/TradingSystemType.h"

namespace quillmark {
namespace {

constexpr int kMarketOpen = 0;
constexpr int kMarketClosed = 1;

}  // namespace

TradingSettingsProvider::TradingSettingsProvider(TablesManager& tables, SystemProperties& properties,
                                                 int tradingSystemType)
    : instruments_(qmkShare(&tables.instruments())),
      margins_(qmkShare(&tables.accountsProperties())),
      properties_(qmkShare(&properties)),
      systemType_(tradingSystemType) {}

void TradingSettingsProvider::loadSettings() {
    const auto loadStep = [this](std::string_view name, int& step) {
        // A missing property, or text that parseWholeInt rejects, leaves the step at its default.
        if (const auto text = properties_->find(name)) step = parseWholeInt(*text).value_or(step);
    };
    loadStep("TRAILING_FLUCTUATE_PTS_MIN", trailingStepMin_);
    loadStep("TRAILING_FLUCTUATE_PTS_MAX", trailingStepMax_);
    marginDisplay_ = parseMarginDisplay(properties_->find("SHOW_MR").value_or(""));
    // A missing property compares unequal to "Y", so the flag becomes false.
    threeLevelMargin_ = properties_->find("THREE_LEVEL_MARGIN") == "Y";
}

int TradingSettingsProvider::getMinQuantity(const char* instrument, IQmkAccountRow* account) {
    const InstrumentRecordPtr record = findRecord(instrument);
    const int unit = record ? baseUnitSize(*record, account) : 0;
    // Covers an unknown instrument and a currency pair without an account. It also ensures that
    // the record is not null and the divisor not zero below.
    if (unit == 0) return 0;

    const double wanted = record->minQuantity != 0 ? record->minQuantity : unit;
    // Rounds to the nearest whole unit, halves upwards. With a unit of 1000, 1400 becomes 1000 and
    // 1500 becomes 2000; 300 becomes 0, which the next line raises to one unit.
    const double wholeUnits = std::fmod(wanted, unit) == 0 ? wanted : unit * std::trunc(wanted / unit + 0.5);
    return std::max(clampToInt(wholeUnits), unit);
}

int TradingSettingsProvider::getMaxQuantity(const char* instrument, IQmkAccountRow* account) {
    const InstrumentRecordPtr record = findRecord(instrument);
    if (!record) return 0;
    if (!record->isCurrencyPair()) return record->maxQuantity;
    if (!account) return 0;

    const int limit = account->getAmountLimit();
    // An account limit of 0 means that none is set, so the instrument's own maximum applies.
    return limit != 0 ? limit : record->maxQuantity;
}

int TradingSettingsProvider::getBaseUnitSize(const char* instrument, IQmkAccountRow* account) {
    const InstrumentRecordPtr record = findRecord(instrument);
    return record ? baseUnitSize(*record, account) : 0;
}

int TradingSettingsProvider::getMarketStatus(const char* instrument) {
    const InstrumentRecordPtr record = findRecord(instrument);
    // An unknown instrument is reported as closed.
    return !record || record->isMarketClosed() ? kMarketClosed : kMarketOpen;
}

double TradingSettingsProvider::getMargin(const char* instrument, IQmkAccountRow* account) {
    const UnitMargins margins = findMargins(instrument, account).value_or(UnitMargins());
    return marginDisplay_ != MarginDisplay::NONE || threeLevelMargin_ ? margins.second : margins.first;
}

bool TradingSettingsProvider::getMargins(const char* instrument, IQmkAccountRow* account, double* first,
                                         double* second, double* third) {
    // A DP system gets no margin lookup, so its outputs are zero and the result is false.
    const auto found = systemType_ != kDpSystemType ? findMargins(instrument, account) : std::nullopt;
    const UnitMargins margins = found.value_or(UnitMargins());

    // A margin record lists the third level first.
    if (first) *first = threeLevelMargin_ ? margins.second : margins.first;
    if (second) *second = threeLevelMargin_ ? margins.third : margins.first;
    if (third) *third = margins.first;
    // False can accompany usable figures. For a record giving 100, 150 and 120, three-level mode
    // yields 150, 120, 100 and true; otherwise all three outputs are 100 and the result is false.
    return found && threeLevelMargin_;
}

TradingSettingsProvider::MarginDisplay TradingSettingsProvider::parseMarginDisplay(std::string_view text) {
    constexpr std::pair<std::string_view, MarginDisplay> kDisplays[] = {
        {"EMR", MarginDisplay::EMR},
        {"MMR", MarginDisplay::MMR},
        {"LMR", MarginDisplay::LMR},
        {"ALL", MarginDisplay::ALL},
    };
    for (const auto& [name, display] : kDisplays) {
        if (equalsIgnoreCase(text, name)) return display;
    }
    return MarginDisplay::NONE;
}

InstrumentRecordPtr TradingSettingsProvider::findRecord(const char* instrument) const {
    // A null name is treated as unknown and never reaches the table.
    return instrument ? instruments_->findRecordByName(instrument) : nullptr;
}

int TradingSettingsProvider::column(const char* instrument, double InstrumentRecord::*field) const {
    const InstrumentRecordPtr record = findRecord(instrument);
    return record ? clampToInt((*record).*field) : 0;
}

int TradingSettingsProvider::baseUnitSize(const InstrumentRecord& record, IQmkAccountRow* account) const {
    // A lot size of 0 counts as 1, so the unit of an instrument that is not a currency pair is
    // never 0.
    const int lot = record.lotSize != 0 ? record.lotSize : 1;
    if (!record.isCurrencyPair()) return lot;
    if (!account) return 0;

    const int own = account->getBaseUnitSize();
    // The account's own size wins over the server's property, and the lot is the lower bound: a
    // lot of 1000 with a property of "10000" gives 10000. The property is read on each call, not
    // at login.
    return std::max(lot, own != 0 ? own : parseInt(properties_->find("BASE_UNIT_SIZE").value_or("")));
}

std::optional<TradingSettingsProvider::UnitMargins> TradingSettingsProvider::findMargins(
    const char* instrument, IQmkAccountRow* account) const {
    const InstrumentRecordPtr record = findRecord(instrument);
    if (!record || !account) return std::nullopt;
    const auto rates =
        margins_->find(std::string(textOrEmpty(account->getLevarageProfileID())), record->offerID);
    if (!rates) return std::nullopt;

    // Takes the sizes as they stand, without the fallbacks of baseUnitSize. A pair with lot 1 and
    // an account unit of 1000 at a rate of 0.02 needs 20.
    const int unit =
        record->isCurrencyPair() ? std::max(record->lotSize, account->getBaseUnitSize()) : record->lotSize;
    return UnitMargins{unit * rates->firstMargin, unit * rates->secondMargin, unit * rates->thirdMargin};
}

}  // namespace quillmark
