/*
 * Answers whether trading operations are permitted, by instrument name for the status checks and
 * for the whole server for the trailing questions. Permissions come from two sources, the
 * instrument's own list and the server's properties, with kind of trading system and unknown names
 * handled ahead of either. Several interface methods share one rule and forward inline, so
 * changing an A variant, or an unlettered one that others call, changes those too. The trailing
 * mode, net quantity and symbol subscription states are kept apart from the permissions and begin
 * with usable defaults, so a question asked before loading still gets an answer.
 */
#pragma once

#include <atomic>
#include <optional>

#include "quillmark/Permissions.h"
#include "quillmark/TableReaders.h"
#include "tables/TablesManager.h"
#include "trading/InstrumentPermissions.h"
#include "trading/PermissionProperties.h"
#include "trading/TrailingMode.h"

namespace quillmark {

/// Joins the server's permission properties with each instrument's own list. Safe from any thread.
class PermissionChecker final : public TThreadSafeAddRefImpl<IQmkPermissionChecker> {
public:
    PermissionChecker(TablesManager& tables, SystemProperties& properties, int tradingSystemType);

    // The mode is worked out once and stored, so a property that changes afterwards leaves it as
    // it was until this runs again. For example, TRAILING_FLUCTUATE set to "Y" with both dynamic
    // properties absent stores TRAILING_MODE_FLUCTUATE.
    void loadTrailingMode() { trailingMode_ = readTrailingMode(*properties_); }
    void loadNetQuantityRestriction(IQmkAccountsTableResponseReader& accounts);
    // May run after questions have been asked. A code from the default table that had no property
    // was answered with false but not cached, so its default takes effect at the next question.
    void fillDefaultPermissions() { global_.fillDefaults(); }
    void setSymbolSubscriptionEnabled(bool enabled) { symbolSubscriptionEnabled_ = enabled; }

    /// What the server's property says about `code`, whatever the instrument.
    bool permissionByCode(int code) { return global_.permissionByCode(code); }

    PermissionStatus checkCode88(const char* instrument) override;
    PermissionStatus hiddenCheckA(const char* instrument) override;
    PermissionStatus checkCode87(const char* instrument) override;
    PermissionStatus checkCode88Gated(const char* instrument) override;
    PermissionStatus checkCode87Gated88(const char* instrument) override;
    PermissionStatus checkCode86(const char* instrument) override;
    PermissionStatus checkCode86Or87(const char* instrument) override;
    PermissionStatus checkCode94(const char* instrument) override;
    PermissionStatus checkCode94Gated(const char* instrument) override;
    PermissionStatus checkCode98(const char* instrument) override;
    PermissionStatus checkCode107(const char* instrument) override;
    PermissionStatus checkContingencyA(const char* instrument) override;
    PermissionStatus checkCode89(const char* instrument) override;
    PermissionStatus checkNetQuantity(const char* instrument) override;
    PermissionStatus checkNetQuantityGatedA(const char* instrument) override;

    // These take no instrument name, so their answer cannot vary between instruments.
    bool isDynamicTrailingStopAllowed() override;
    bool isDynamicTrailingAllowedA() override;
    bool isFluctuateTrailingStopAllowed() override;
    bool isFluctuateTrailingAllowedA() override;

    // The operations that share the rule of one above.
    PermissionStatus hiddenCheckB(const char* name) override { return hiddenCheckA(name); }
    PermissionStatus hiddenCheckC(const char* name) override { return hiddenCheckA(name); }
    PermissionStatus hiddenCheckD(const char* name) override { return hiddenCheckA(name); }
    PermissionStatus checkCode87B(const char* name) override { return checkCode87(name); }
    PermissionStatus checkCode94GatedB(const char* name) override { return checkCode94Gated(name); }
    PermissionStatus checkCode98B(const char* name) override { return checkCode98(name); }
    PermissionStatus checkContingencyB(const char* name) override { return checkContingencyA(name); }
    PermissionStatus checkContingencyC(const char* name) override { return checkContingencyA(name); }
    PermissionStatus checkContingencyD(const char* name) override { return checkContingencyA(name); }
    PermissionStatus checkContingencyE(const char* name) override { return checkContingencyA(name); }
    PermissionStatus checkNetQuantityGatedB(const char* name) override {
        return checkNetQuantityGatedA(name);
    }
    PermissionStatus checkNetQuantityGatedC(const char* name) override {
        return checkNetQuantityGatedA(name);
    }
    bool isDynamicTrailingAllowedB() override { return isDynamicTrailingAllowedA(); }
    bool isDynamicTrailingAllowedC() override { return isDynamicTrailingAllowedA(); }
    bool isFluctuateTrailingAllowedB() override { return isFluctuateTrailingAllowedA(); }
    bool isFluctuateTrailingAllowedC() override { return isFluctuateTrailingAllowedA(); }

private:
    /// An offer ID; nothing when no particular instrument is asked about.
    using Offer = std::optional<int>;

    /// Answers `rule(offer)`, unless the kind of trading system or an unknown name decides first.
    template <class Rule>
    PermissionStatus check(const char* instrument, Rule rule);

    /// By the instrument's list where that applies and names the code, else by the server's property.
    bool isGranted(Offer offer, int code);
    /// Whether both `code` and 171 are granted.
    bool passesTwoStages(Offer offer, int code);
    bool isCode171Only();
    bool showsCode94(Offer offer);
    bool showsCode88(Offer offer);
    PermissionStatus checkCode(Offer offer, int code);
    PermissionStatus netQuantityStatus();

    // Counted references: they keep the table and the properties alive for an application that
    // holds the checker longer than the desk that made it.
    const QmkRef<InstrumentsTable> instruments_;
    const QmkRef<SystemProperties> properties_;
    const int systemType_;
    InstrumentPermissions perInstrument_;
    // Brings its own mutex and cache, so callers here need no lock around it.
    PermissionProperties global_;

    // The three atomics are independent of each other. A reader on another thread may see a new
    // value of one beside an old value of the next, so no rule may rely on their changing
    // together. Until loaded, the mode is none and accepts no kind of trailing.
    std::atomic<TrailingMode> trailingMode_{TrailingMode::TRAILING_MODE_NONE};
    std::atomic<bool> netQuantityRestricted_{false};
    // Starts as true, so the subscription counts as enabled unless setSymbolSubscriptionEnabled
    // says otherwise.
    std::atomic<bool> symbolSubscriptionEnabled_{true};
};

}  // namespace quillmark
