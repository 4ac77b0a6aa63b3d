/*
 * Gives protocol tests a trade desk, a provider for the chosen dialect and wire texts to feed
 * them. Rows built here hold their own cell numbers, so a value read back tells which cell it came
 * from, and describe flattens a row into one string to compare. The constructor connects the
 * desk's tables manager to the provider's reader factory before a test body runs. From there, load
 * sends a reply through the provider into the desk, while the read helpers ask the factory for a
 * reader and leave the desk alone.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "protocols/IProtocolProvider.h"
#include "support/LoggedInSession.h"

namespace quillmark::test {

using Cells = std::map<int, std::string>;

/// A line of `count` cells. Each holds its own number, unless `special` gives it another text.
inline std::string numberedRow(int count, const Cells& special = {}) {
    // With a count of 3 and {1, "x"} this gives "0;x;2;" and a line end. Keys at or beyond the
    // count have no effect.
    std::string line;
    for (int i = 0; i < count; ++i)
        line.append(special.contains(i) ? special.at(i) : std::to_string(i)) += ';';
    return line += '\n';
}

/// The columns of a row up to `count`, or all of them, as "Name=value Name=value".
inline std::string describe(IQmkRow& row, int count = -1) {
    const auto columns = qmkAdopt(row.getColumns());
    std::ostringstream text;
    // Only a negative count means all columns. A count above the number of columns is not cut
    // down, so callers must stay within it.
    for (int i = 0; i < (count < 0 ? columns->size() : count); ++i) {
        const auto column = qmkAdopt(columns->get(i));
        const void* const cell = row.getCell(i);
        text << (i == 0 ? "" : " ") << column->getID() << '=';
        switch (column->getType()) {
            case QmkTableColumnType::STRING: text << static_cast<const char*>(cell); break;
            case QmkTableColumnType::INTEGER: text << *static_cast<const int*>(cell); break;
            case QmkTableColumnType::BOOLEAN: text << *static_cast<const bool*>(cell); break;
            // Any type not named above is read through a double pointer, so a type stored
            // otherwise needs its own case.
            default: text << *static_cast<const double*>(cell);
        }
    }
    return text.str();
}

inline QmkRef<Response> responseOf(QmkResponseType type, std::string text) {
    return qmkMake<Response>(type, "R1", std::move(text));
}

/// An update message with these rows after its header.
inline QmkRef<Response> updateOf(const std::string& rows) {
    return responseOf(QmkResponseType::TABLES_UPDATES, "0;03052012060000;\n" + rows);
}

/// A login with live tables, in the table protocol unless told otherwise.
class ProtocolFixture : public testing::Test {
protected:
    using Code = NyrCommandCode;
    using Type = QmkResponseType;

    explicit ProtocolFixture(std::string_view dialect = "NYR")
        : provider(createProtocolProvider(dialect, loggedInSession())) {
        manager.setMode(QmkTableManagerMode::TABLES, std::make_shared<IdleLink>());
        factory->setTablesManager(qmkShare(&manager));
    }

    void load(Code code, const std::string& text) { provider->fillTradeDesk(*desk, {code}, {text}); }

    /// The reader that the factory's operation `create` makes.
    template <class Reader>
    QmkRef<Reader> read(Reader* (IQmkResponseReaderFactory::*create)(IQmkResponse*),
                        const QmkRef<Response>& response) {
        // A null result from the factory becomes an empty reference, which tests use to see that
        // no reader fits a response.
        return qmkAdopt((*factory.*create)(response.get()));
    }

    QmkRef<IQmkTablesUpdatesReader> readUpdate(const std::string& rows) {
        return read(&IQmkResponseReaderFactory::createTablesUpdatesReader, updateOf(rows));
    }

    QmkRef<IQmkOffersTableResponseReader> readOffers(const QmkRef<Response>& response) {
        return read(&IQmkResponseReaderFactory::createOffersTableReader, response);
    }

    // The order of these members matters: manager and instruments refer into desk, and factory
    // comes from provider, so each must follow its source.
    const QmkRef<TradeDesk> desk = qmkMake<TradeDesk>(kTpSystemType);
    TablesManager& manager = desk->tablesManager();
    InstrumentsTable& instruments = manager.instruments();
    const std::shared_ptr<IProtocolProvider> provider;
    const QmkRef<ResponseReaderFactory> factory = provider->getResponseReaderFactory();

private:
    // Lets the manager enter its live mode without traffic: sends are refused and requests and
    // readers are null.
    struct IdleLink : ISessionLink {
        QmkRef<IQmkRequestFactory> getRequestFactory() override { return nullptr; }
        bool sendRequest(IQmkRequest&) override { return false; }
        void subscribeResponse(IQmkResponseListener&) override {}
        void subscribeResponseFirst(IQmkResponseListener&) override {}
        void unsubscribeResponse(IQmkResponseListener&) override {}
        QmkRef<IQmkTablesUpdatesReader> readUpdates(IQmkResponse&) override { return nullptr; }
        bool fillTable(IQmkResponse&) override { return false; }
        void setServerTime(IQmkResponse&, double) override {}
    };
};

}  // namespace quillmark::test
