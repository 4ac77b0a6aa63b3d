/*
 * Collects what the server sent along with the login and offers it to the application as the login
 * rules. Tables and system properties are kept as ready responses, while the permission checker
 * and the settings are the desk's own objects, shared by reference. createLoginRules makes the
 * rules first, because the accounts that it loads into the desk are read back from them.
 */
#include "session/LoginRules.h"

#include <utility>

#include "requests/ResponseFactory.h"
#include "session/TradeDeskLoader.h"

namespace quillmark {
namespace {

constexpr std::pair<QmkTableType, NyrCommandCode> kLoginTables[] = {
    {QmkTableType::OFFERS, NyrCommandCode::Offers},
    {QmkTableType::ACCOUNTS, NyrCommandCode::Accounts},
};

// Null when the login brought no data for `code`.
QmkRef<Response> loginResponse(const wiremsg::IUserSession& session, NyrCommandCode code) {
    auto text = findLoginData(session, code);
    return text ? qmkMake<Response>(toResponseType(code), "", std::move(*text)) : nullptr;
}

}  // namespace

LoginRules::LoginRules(const wiremsg::IUserSession& session, const TradeDesk& desk)
    : systemProperties_(loginResponse(session, NyrCommandCode::SystemProperties)),
      permissionChecker_(qmkShare(&desk.permissionChecker())),
      settings_(qmkShare(&desk.tradingSettings())) {
    // A table without login data gets no entry, so it does not count as loaded by default.
    for (const auto& [table, code] : kLoginTables) {
        if (auto response = loginResponse(session, code)) tables_[table] = std::move(response);
    }
}

IQmkResponse* LoginRules::getTableRefreshResponse(QmkTableType table) {
    const auto found = tables_.find(table);
    // The copy adds a reference and detach() hands it to the caller, so the map keeps its own.
    return found == tables_.end() ? nullptr : QmkRef(found->second).detach();
}

QmkRef<LoginRules> createLoginRules(const wiremsg::IUserSession& session, TradeDesk& desk,
                                    IProtocolProvider& provider) {
    auto rules = qmkMake<LoginRules>(session, desk);
    const auto response = qmkAdopt(rules->getTableRefreshResponse(QmkTableType::ACCOUNTS));
    const auto accounts =
        qmkAdopt(provider.getResponseReaderFactory()->createAccountsTableReader(response.get()));

    // The rules share this checker and these settings, so what is loaded here shows through them
    // too.
    PermissionChecker& checker = desk.permissionChecker();
    checker.loadTrailingMode();
    if (accounts) checker.loadNetQuantityRestriction(*accounts);
    checker.fillDefaultPermissions();
    desk.tradingSettings().loadSettings();
    return rules;
}

}  // namespace quillmark
