#include "protocols/RTMPProtocolProvider.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "protocols/RTMPResponseReaderFactory.h"
#include "protocols/RTMPXml.h"
#include "requests/RTMPRequestFactory.h"
#include "requests/RTMPRequests.h"

namespace quillmark {
namespace {

struct DefaultPermission {
    int code;
    std::string_view value;
};

/// These also have a "TP_" and a "CP_" property, which default to "N".
constexpr DefaultPermission kOrderPermissions[] = {
    {81, "Y"}, {77, "Y"}, {79, "Y"}, {80, "Y"},  {78, "Y"},  {85, "Y"}, {137, "Y"}, {88, "Y"},  {86, "Y"},
    {89, "N"}, {87, "Y"}, {94, "Y"}, {108, "N"}, {107, "N"}, {82, "Y"}, {83, "Y"},  {138, "Y"}, {96, "Y"},
};

constexpr DefaultPermission kOtherPermissions[] = {
    {99, "Y"}, {103, "Y"}, {150, "N"}, {151, "N"}, {156, "N"}, {157, "N"},
    {90, "N"}, {159, "N"}, {102, "Y"}, {93, "Y"},  {92, "Y"},
};

void addDefaultPermissionProperties(SystemPropertiesData& properties) {
    SystemPropertiesData defaults;
    for (const auto& [code, value] : kOrderPermissions) defaults.add("DP_" + intToString(code), value);
    for (const auto& [code, value] : kOtherPermissions) defaults.add("DP_" + intToString(code), value);
    for (const DefaultPermission& permission : kOrderPermissions) {
        for (const char* prefix : {"TP_", "CP_"}) defaults.add(prefix + intToString(permission.code), "N");
    }
    properties.addMissing(defaults);
}

void loadSystemProperties(TradeDesk& desk, std::string_view text) {
    SystemPropertiesData properties = parseSystemPropertiesXml(text);
    addDefaultPermissionProperties(properties);
    desk.systemProperties().replace(std::move(properties));

    const auto enabled = desk.systemProperties().find("RTMP_SYMBOL_SUBSCR_ENABLED");
    desk.permissionChecker().setSymbolSubscriptionEnabled(enabled && equalsIgnoreCase(*enabled, "Y"));
}

}  // namespace

RTMPProtocolProvider::RTMPProtocolProvider(std::shared_ptr<wiremsg::IUserSession> session)
    : ProtocolProviderBase(qmkMake<RTMPRequestFactory>(std::move(session)),
                           qmkMake<RTMPResponseReaderFactory>(), std::make_shared<UnchangedMarker>()) {}

void RTMPProtocolProvider::createInitRequests(std::vector<QmkRef<BaseRequest>>* requests,
                                              std::vector<NyrCommandCode>& codes) {
    codes.insert(codes.end(), {NyrCommandCode::SystemProperties, NyrCommandCode::Instruments});
    if (!requests) return;
    requests->push_back(qmkMake<RTMPInitRequest>("SessionInitMsg"));
    appendRequest(*requests, NyrCommandCode::Instruments);
}

void RTMPProtocolProvider::loadReply(TradeDesk& desk, NyrCommandCode code, std::string_view text) {
    if (code == NyrCommandCode::SystemProperties) loadSystemProperties(desk, text);
    if (code == NyrCommandCode::Instruments) parseInstrumentsXml(text, desk.tablesManager().instruments());
}

}  // namespace quillmark
