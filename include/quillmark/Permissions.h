#pragma once

#include <cstdint>

#include "quillmark/AddRef.h"

enum class PermissionStatus : std::int32_t {
    PERMISSION_HIDDEN = -2,  ///< The operation does not apply here; do not offer it.
    PERMISSION_DISABLED = 0,
    PERMISSION_ENABLED = 1,
};

/// What the server allows a login to do, by the server's permission codes. Safe from any thread.
///
/// `instrument` is a name such as "EUR/USD"; null or "" asks about no particular one. An instrument's own
/// list overrides the server's properties. An unknown name gives DISABLED. Every check gives HIDDEN on
/// trading systems other than types 20 and 22, and those that rest on a single code give DISABLED on type 22.
/// A code's answer, and an instrument's list, are read once and then kept for the rest of the login.
class IQmkPermissionChecker : public IAddRef {
public:
    /// Codes 88 and 171.
    virtual PermissionStatus checkCode88(const char* instrument) = 0;
    /// Always HIDDEN.
    virtual PermissionStatus hiddenCheckA(const char* instrument) = 0;
    /// Code 87.
    virtual PermissionStatus checkCode87(const char* instrument) = 0;
    /// Codes 88 and 171; HIDDEN when refused or when `checkCode94` is HIDDEN.
    virtual PermissionStatus checkCode88Gated(const char* instrument) = 0;
    /// Always HIDDEN.
    virtual PermissionStatus hiddenCheckB(const char* instrument) = 0;
    /// Code 87; HIDDEN when `checkCode88Gated` is.
    virtual PermissionStatus checkCode87Gated88(const char* instrument) = 0;
    /// Codes 86 and 171.
    virtual PermissionStatus checkCode86(const char* instrument) = 0;
    /// Code 86.
    virtual PermissionStatus checkCode86Or87(const char* instrument) = 0;
    /// The same as `checkCode87`.
    virtual PermissionStatus checkCode87B(const char* instrument) = 0;
    /// Codes 94 and 171; HIDDEN when refused, or for a named instrument when 171 is granted without 172.
    virtual PermissionStatus checkCode94(const char* instrument) = 0;
    /// Code 94; HIDDEN when `checkCode94` is.
    virtual PermissionStatus checkCode94Gated(const char* instrument) = 0;
    /// The same as `checkCode94Gated`.
    virtual PermissionStatus checkCode94GatedB(const char* instrument) = 0;
    /// Code 98, whatever the instrument's list says.
    virtual PermissionStatus checkCode98(const char* instrument) = 0;
    /// Code 107, whatever the instrument's list says.
    virtual PermissionStatus checkCode107(const char* instrument) = 0;
    /// The same as `checkCode98`.
    virtual PermissionStatus checkCode98B(const char* instrument) = 0;

    /// Contingency groups: HIDDEN when the server sets OCO_DISABLED, else code 86.
    /// @{
    virtual PermissionStatus checkContingencyA(const char* instrument) = 0;
    virtual PermissionStatus checkContingencyB(const char* instrument) = 0;
    virtual PermissionStatus checkContingencyC(const char* instrument) = 0;
    virtual PermissionStatus checkContingencyD(const char* instrument) = 0;
    virtual PermissionStatus checkContingencyE(const char* instrument) = 0;
    /// @}

    /// Changing a price subscription: code 89, unless the server has switched subscriptions off.
    virtual PermissionStatus checkCode89(const char* instrument) = 0;
    /// Orders for the whole net position.
    virtual PermissionStatus checkNetQuantity(const char* instrument) = 0;

    /// Always HIDDEN.
    /// @{
    virtual PermissionStatus hiddenCheckC(const char* instrument) = 0;
    virtual PermissionStatus hiddenCheckD(const char* instrument) = 0;
    /// @}

    /// As `checkNetQuantity` when code 171 is granted without 172, else HIDDEN.
    /// @{
    virtual PermissionStatus checkNetQuantityGatedA(const char* instrument) = 0;
    virtual PermissionStatus checkNetQuantityGatedB(const char* instrument) = 0;
    virtual PermissionStatus checkNetQuantityGatedC(const char* instrument) = 0;
    /// @}

    /// Whether a stop may trail with every price move.
    virtual bool isDynamicTrailingStopAllowed() = 0;

    /// Whether the other order types may.
    /// @{
    virtual bool isDynamicTrailingAllowedA() = 0;
    virtual bool isDynamicTrailingAllowedB() = 0;
    virtual bool isDynamicTrailingAllowedC() = 0;
    /// @}

    /// Whether a stop may trail in fixed steps.
    virtual bool isFluctuateTrailingStopAllowed() = 0;

    /// Whether the other order types may.
    /// @{
    virtual bool isFluctuateTrailingAllowedA() = 0;
    virtual bool isFluctuateTrailingAllowedB() = 0;
    virtual bool isFluctuateTrailingAllowedC() = 0;
    /// @}
};
