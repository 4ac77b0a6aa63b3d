#include "protocols/NyrProtocolProvider.h"

#include "protocols/NyrReplies.h"
#include "protocols/NyrResponseReaderFactory.h"
#include "protocols/TableCells.h"
#include "protocols/TableParser.h"
#include "requests/NyrRequestFactory.h"

namespace quillmark {

using Code = NyrCommandCode;

NyrProtocolProvider::NyrProtocolProvider(std::shared_ptr<wiremsg::IUserSession> session)
    : NyrProtocolProvider(std::move(session), std::make_shared<UnchangedMarker>()) {}

NyrProtocolProvider::NyrProtocolProvider(std::shared_ptr<wiremsg::IUserSession> session,
                                         const std::shared_ptr<UnchangedMarker>& sharedMarker)
    : ProtocolProviderBase(qmkMake<NyrRequestFactory>(std::move(session)),
                           qmkMake<NyrResponseReaderFactory>(sharedMarker), sharedMarker) {}

void NyrProtocolProvider::createInitRequests(std::vector<QmkRef<BaseRequest>>* requests,
                                             std::vector<Code>& codes) {
    for (const Code code : {Code::SystemProperties, Code::Instruments, Code::MarginRequirements}) {
        codes.push_back(code);
        if (requests) appendRequest(*requests, code);
    }
}

void NyrProtocolProvider::loadReply(TradeDesk& desk, Code code, std::string_view text) {
    TablesManager& manager = desk.tablesManager();
    const auto addInstrument = [&](InstrumentRecord&& record) { manager.instruments().add(record); };
    switch (code) {
        case Code::SystemProperties: loadSystemProperties(desk, text); break;
        case Code::Instruments: parseTable(text, kInstrumentCells, addInstrument); break;
        case Code::MarginRequirements: parseAccountProperties(text, manager.accountsProperties()); break;
        case Code::Accounts: fillLiveTable(QmkResponseType::ACCOUNTS_TABLE, text, manager); break;
        case Code::Offers: fillLiveTable(QmkResponseType::OFFERS_TABLE, text, manager); break;
        default: break;
    }
}

void NyrProtocolProvider::loadSystemProperties(TradeDesk& desk, std::string_view text) {
    SystemProperties& properties = desk.systemProperties();
    properties.replace(parseSystemProperties(text));
    const auto valueOf = [&](std::string_view name) { return properties.find(name).value_or(""); };
    marker().set(valueOf("NON_CHANGED_VALUE"));
    desk.tablesManager().setAccountBase(valueOf("BASE_CRNCY"), valueOf("BASE_UNIT_SIZE"));
}

}  // namespace quillmark
