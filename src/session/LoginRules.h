#pragma once

#include <map>

#include "protocols/IProtocolProvider.h"
#include "quillmark/LoginRules.h"
#include "requests/Response.h"
#include "trading/TradeDesk.h"
#include "wiremsg/UserSession.h"

namespace quillmark {

/// It never changes once it is made.
class LoginRules final : public TThreadSafeAddRefImpl<IQmkLoginRules> {
public:
    LoginRules(const wiremsg::IUserSession& session, const TradeDesk& desk);

    bool isTableLoadedByDefault(QmkTableType table) override { return tables_.contains(table); }
    IQmkResponse* getTableRefreshResponse(QmkTableType table) override;
    IQmkResponse* getSystemPropertiesResponse() override { return QmkRef(systemProperties_).detach(); }
    IQmkPermissionChecker* getPermissionChecker() override { return QmkRef(permissionChecker_).detach(); }
    IQmkTradingSettingsProvider* getTradingSettingsProvider() override { return QmkRef(settings_).detach(); }

private:
    std::map<QmkTableType, QmkRef<Response>> tables_;
    const QmkRef<Response> systemProperties_;
    const QmkRef<IQmkPermissionChecker> permissionChecker_;
    const QmkRef<IQmkTradingSettingsProvider> settings_;
};

/// Makes the rules from the login data, and loads the permissions and the settings of `desk`.
QmkRef<LoginRules> createLoginRules(const wiremsg::IUserSession& session, TradeDesk& desk,
                                    IProtocolProvider& provider);

}  // namespace quillmark
