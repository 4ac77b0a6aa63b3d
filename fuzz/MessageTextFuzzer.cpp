// The input is the text of a message from the broker.

#include "Fuzzing.h"
#include "protocols/MessageText.h"

using namespace quillmark;
using namespace quillmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLargestInflation = 40;
    if (const auto decoded = decodeMessageText(asText(data, size))) {
        require(decoded->text.size() <= size * kLargestInflation, "a text grows within bounds");
        require(decoded->text.find('\0') == std::string::npos, "a text holds no zero byte");
    }
    return 0;
}
