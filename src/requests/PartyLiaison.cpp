#include "requests/PartyLiaison.h"

namespace quillmark {

std::string PartyLiaison::buildParties() const {
    constexpr std::string_view kHead = "[" QUILLMARK_BROKER_DOMAIN ",C,13,";
    constexpr std::string_view kTail = ",4]";
    std::string text;
    text.reserve(kHead.size() + clientTag_.size() + kTail.size());
    text.append(kHead).append(clientTag_).append(kTail);
    return text;
}

}  // namespace quillmark
