#include "requests/RTMPRequestFactory.h"

#include <string_view>

#include "requests/RTMPRequests.h"
#include "wire/GroupWriting.h"

namespace quillmark {
namespace {

constexpr std::pair<NyrCommandCode, std::string_view> kCommandTexts[] = {
    {NyrCommandCode::SystemProperties, "GetSystemRules"},
    {NyrCommandCode::Offers, "SubscrList"},
    {NyrCommandCode::Instruments, "SubscrList"},
};

}  // namespace

IQmkRequest* RTMPRequestFactory::createTableRefreshRequest(QmkTableType table) {
    const TableRefresh* refresh = findTableRefresh(table);
    return refresh ? createCommandRequest(refresh->code).detach() : nullptr;
}

QmkRef<BaseRequest> RTMPRequestFactory::createCommandRequest(NyrCommandCode code) {
    const auto session = getSession();
    if (!session) return nullptr;
    for (const auto& [known, command] : kCommandTexts) {
        if (known == code) return qmkMake<RTMPCommandRequest>(newRequestId(*session), code, command);
    }
    return nullptr;
}

}  // namespace quillmark
