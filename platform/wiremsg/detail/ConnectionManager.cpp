#include "wiremsg/ConnectionManager.h"

#include <utility>

#include "wiremsg/Server.h"
#include "wiremsg/detail/FieldGroup.h"
#include "wiremsg/detail/Module.h"
#include "wiremsg/detail/UserSession.h"

namespace wiremsg {
namespace {

using detail::Module;

template <class Value>
void set(Value Settings::*setting, Value value) {
    Module::instance().changeSettings([&](Settings& settings) { settings.*setting = std::move(value); });
}

std::string textOf(const char* text) { return text ? text : ""; }

}  // namespace

void ConnectionManagerEx::init(int /*flags*/) { Module::instance().init(); }

void ConnectionManagerEx::finalize(int wait) { Module::instance().finalize(wait == 1); }

void ConnectionManagerEx::setNoReconnectAttempts(unsigned attempts) {
    set(&Settings::reconnectAttempts, attempts);
}

void ConnectionManagerEx::setNoReloginAttempts(unsigned attempts) {
    set(&Settings::reloginAttempts, attempts);
}

void ConnectionManagerEx::setTcpTimeout(int milliseconds) { set(&Settings::tcpTimeout, milliseconds); }

void ConnectionManagerEx::setAsync(int async) { Module::instance().async = async != 0; }

void ConnectionManagerEx::setProxyServer(const char* host, int port) {
    Module::instance().changeSettings([&](Settings& settings) {
        settings.proxyHost = textOf(host);
        settings.proxyPort = port;
    });
}

void ConnectionManagerEx::setBasicProxyAuthorization(const char* user, const char* password) {
    Module::instance().changeSettings([&](Settings& settings) {
        settings.proxyUser = textOf(user);
        settings.proxyPassword = textOf(password);
    });
}

void ConnectionManagerEx::setCAInfo(const char* file) { set(&Settings::caInfo, textOf(file)); }

void ConnectionManagerEx::setDebugLogFile(const char* file) { set(&Settings::debugLogFile, textOf(file)); }

void ConnectionManagerEx::setDebug(int level) { set(&Settings::debug, level); }

IUserSession* ConnectionManagerEx::createUserSession(std::string_view url, std::string_view connection,
                                                     std::string_view user, std::string_view password,
                                                     std::string_view product) {
    return createUserSession(url, connection, "", user, password, product, "");
}

IUserSession* ConnectionManagerEx::createUserSession(std::string_view url, std::string_view connection,
                                                     std::string_view service, std::string_view user,
                                                     std::string_view password, std::string_view product,
                                                     std::string_view productVersion) {
    return new detail::UserSession({std::string(url), std::string(connection), std::string(service),
                                    std::string(user), std::string(password), std::string(product),
                                    std::string(productVersion), Module::instance().settings()});
}

const IMessageFactory& ConnectionManagerEx::getMessageFactory() {
    static constexpr detail::MessageFactory kFactory;
    return kFactory;
}

void ConnectionManagerEx::freeObject(IObject* object) noexcept { delete object; }

void ConnectionManagerEx::freePointer(char* text) noexcept { delete[] text; }

void FreeObject::operator()(IObject* object) const noexcept { ConnectionManagerEx::freeObject(object); }

void registerServer(const std::string& url, std::shared_ptr<IServer> server) {
    Module::instance().setServer(url, std::move(server));
}

void unregisterServer(const std::string& url) { Module::instance().setServer(url, nullptr); }

}  // namespace wiremsg
