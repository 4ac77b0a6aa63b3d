// The input fills a value map, line by line: "{" opens a child and "}" closes it; "7=text" sets key 7 to a
// text, and "7#1.5", "7%1" and "7?1" to a number, an integer and a flag.

#include <string>

#include "Fuzzing.h"
#include "common/Numbers.h"
#include "requests/BaseRequest.h"
#include "requests/NyrRequestFactory.h"
#include "support/LoggedInSession.h"

using namespace quillmark;
using namespace quillmark::fuzz;

namespace {

void setValue(IQmkValueMap& map, std::string_view line) {
    const std::size_t mark = line.find_first_of("=#%?");
    if (mark == std::string_view::npos) return;
    const int key = parseInt(line);
    const std::string value(line.substr(mark + 1));
    switch (line[mark]) {
        case '=': return map.setString(key, value.c_str());
        // Unlike parseDouble, strtod yields infinities and NaN, as an application's arithmetic may.
        case '#': return map.setDouble(key, std::strtod(value.c_str(), nullptr));
        case '%': return map.setInt(key, parseInt(value));
        default: return map.setBoolean(key, value == "1");
    }
}

QmkRef<IQmkValueMap> mapOf(std::string_view text, IQmkRequestFactory& factory) {
    std::vector<QmkRef<IQmkValueMap>> open{qmkAdopt(factory.createValueMap())};
    for (const std::string_view line : split(text, '\n')) {
        if (line == "{") {
            auto child = qmkAdopt(factory.createValueMap());
            open.back()->appendChild(child.get());
            open.push_back(std::move(child));
        } else if (line == "}" && open.size() > 1) {
            open.pop_back();
        } else {
            setValue(*open.back(), line);
        }
    }
    return open.front();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto session = test::loggedInSession();
    static const auto factory = qmkMake<NyrRequestFactory>(session);

    const auto map = mapOf(asText(data, size), *factory);
    const auto request = qmkAdopt(factory->createRequestFromValueMap(map.get()));
    require(!request || !*factory->getLastError(), "a request comes without an error");
    require(!request || static_cast<BaseRequest&>(*request).createFieldGroup(*session),
            "a request can be sent");

    const auto fromClone = qmkAdopt(factory->createRequestFromValueMap(qmkAdopt(map->clone()).get()));
    require(!request == !fromClone, "a clone is judged like its map");
    return 0;
}
