#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "requests/ParamNames.h"

namespace quillmark {

/// The parameters of one command or order type. Each list is in the order of the fields on the wire.
struct CommandParams {
    /// The parameter that may stand in for the required `param`.
    std::optional<Param> findAlternate(Param param) const;

    std::vector<Param> required{};
    std::vector<Param> replaceableByNetQuantity{};
    std::vector<Param> optional{};
    std::vector<Param> childRequired{};  ///< What every child map must carry.
};

/// Which parameters each command and order type takes. It never changes.
class CommandParamCatalog {
public:
    CommandParamCatalog();

    /// The catalog of the process, made on first use. Safe from any thread.
    static std::shared_ptr<const CommandParamCatalog> instance();

    /// The lists under exactly this name; empty ones for a name that has none.
    const CommandParams& getParams(std::string_view listName) const;

private:
    const std::unordered_map<std::string_view, CommandParams> lists_;
    const CommandParams none_;
};

/// Makes the catalog of the process, at the library's load. It may be repeated.
void registerCommandParams();

/// Lets go of that catalog, at the library's unload. Whoever holds it keeps it, and a later use makes
/// another.
void destroyCommandParams();

}  // namespace quillmark
