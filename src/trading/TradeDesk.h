#pragma once

#include "common/RefCounted.h"
#include "stores/SystemProperties.h"
#include "tables/TablesManager.h"
#include "trading/PermissionChecker.h"
#include "trading/TradingSettingsProvider.h"
#include "trading/TradingSystemType.h"

namespace quillmark {

/// Everything that one login knows about trading. Each member is counted by itself and none refers back to
/// the desk, so the application may keep any of them longer. Safe from any thread.
class TradeDesk final : public CThreadSafeAddRefImpl {
public:
    explicit TradeDesk(int tradingSystemType)
        : permissionChecker_(
              qmkMake<PermissionChecker>(*tablesManager_, *systemProperties_, tradingSystemType)),
          tradingSettings_(
              qmkMake<TradingSettingsProvider>(*tablesManager_, *systemProperties_, tradingSystemType)) {}

    ~TradeDesk() override { tablesManager_->disconnect(); }

    TablesManager& tablesManager() const { return *tablesManager_; }
    SystemProperties& systemProperties() const { return *systemProperties_; }
    PermissionChecker& permissionChecker() const { return *permissionChecker_; }
    TradingSettingsProvider& tradingSettings() const { return *tradingSettings_; }

private:
    const QmkRef<TablesManager> tablesManager_ = qmkMake<TablesManager>();
    const QmkRef<SystemProperties> systemProperties_ = qmkMake<SystemProperties>();
    const QmkRef<PermissionChecker> permissionChecker_;
    const QmkRef<TradingSettingsProvider> tradingSettings_;
};

}  // namespace quillmark
