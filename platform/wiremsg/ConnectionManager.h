#pragma once

#include <string_view>

#include "wiremsg/FieldGroup.h"
#include "wiremsg/Object.h"
#include "wiremsg/UserSession.h"

namespace wiremsg {

/// The module's entry for clients. A setting holds for the sessions made after it. Safe from any thread.
class WIREMSG_API ConnectionManagerEx {
public:
    /// Lets sessions connect. It may be repeated.
    static void init(int flags);

    /// Closes every session and lets none connect until the next `init`. With `wait` 1, it gives deliveries
    /// that are under way on other threads a moment to end, 2 seconds at most over all its calls and the end
    /// of the process together, and joins the delivery threads that have ended. It may be repeated.
    static void finalize(int wait);

    static void setNoReconnectAttempts(unsigned attempts);
    static void setNoReloginAttempts(unsigned attempts);
    static void setTcpTimeout(int milliseconds);

    /// With 0, and at once for every session, a message that nothing is queued ahead of is delivered on the
    /// thread that the server sends it from.
    static void setAsync(int async);

    /// A null text counts as empty.
    /// @{
    static void setProxyServer(const char* host, int port);
    static void setBasicProxyAuthorization(const char* user, const char* password);
    static void setCAInfo(const char* file);
    static void setDebugLogFile(const char* file);
    /// @}
    static void setDebug(int level);

    /// A session for a trading server, which the caller frees.
    static IUserSession* createUserSession(std::string_view url, std::string_view connection,
                                           std::string_view user, std::string_view password,
                                           std::string_view product);

    /// A session for the named `service` of a server, which the caller frees.
    static IUserSession* createUserSession(std::string_view url, std::string_view connection,
                                           std::string_view service, std::string_view user,
                                           std::string_view password, std::string_view product,
                                           std::string_view productVersion);

    static const IMessageFactory& getMessageFactory();

    static void freeObject(IObject* object) noexcept;
    static void freePointer(char* text) noexcept;
};

}  // namespace wiremsg
