/*
 * Creates sessions for the application and passes connection settings on to ConnectionManagerEx,
 * which takes them through static calls rather than per session.
 */
#include "quillmark/Transport.h"

#include <new>

#include "session/CQmkSession.h"
#include "wiremsg/ConnectionManager.h"

using wiremsg::ConnectionManagerEx;

IQmkSession* CQmkTransport::createSession() {
    try {
        // Only a failed allocation becomes null; other exceptions reach the caller.
        return new quillmark::CQmkSession;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CQmkTransport::setProxy(const char* host, int port, const char* user, const char* password) {
    ConnectionManagerEx::setProxyServer(host, port);
    // With a null user, only host and port are passed on.
    if (user) ConnectionManagerEx::setBasicProxyAuthorization(user, password);
}

void CQmkTransport::setCAInfo(const char* file) { ConnectionManagerEx::setCAInfo(file); }

void CQmkTransport::setNumberOfReconnections(unsigned int count) {
    ConnectionManagerEx::setNoReloginAttempts(count);
}
