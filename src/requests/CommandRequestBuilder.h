#pragma once

#include <string>
#include <string_view>

#include "requests/CommandFieldWriter.h"

namespace quillmark {

/// Turns one value map, with its children, into a request. It lives for one build and changes no map.
class CommandRequestBuilder {
public:
    CommandRequestBuilder(wiremsg::IUserSession& session, const CommandParamCatalog& catalog,
                          const ValueMap& map)
        : session_(session), catalog_(catalog), map_(map) {}

    /// Null when the map describes no valid command.
    QmkRef<CommandRequest> build();

    /// Why the build failed. It is empty for some failures, among them those inside a child map.
    const std::string& getError() const { return error_; }

private:
    /// The values of the field "CONTINGENCY_TYPE" that mean something to the builder.
    enum ContingencyType { kNoGroup = 0, kOco = 1, kOto = 2, kOtherGroupWithPrimary = 3 };

    enum class Kind { Plain, Order, Oco, Oto, JoinNew, JoinExisting, IgnoresChildren };

    struct Command {
        std::string_view name;
        NyrCommandCode code;
        Kind kind;
        Steps steps{};
    };

    /// Null, with the error set, when `name` names no command.
    const Command* findCommand(std::string_view name);
    QmkRef<CommandRequest> newRequest(NyrCommandCode code) const;

    QmkRef<CommandRequest> buildSingle(NyrCommandCode code, std::string_view listName, const Steps& steps);
    QmkRef<CommandRequest> buildCreateOrder();

    // Batches and contingency groups, in CommandRequestBuilderGroups.cpp.
    QmkRef<CommandRequest> buildChildren(NyrCommandCode code);
    QmkRef<CommandRequest> buildBatch(NyrCommandCode code, int contingencyType);
    QmkRef<CommandRequest> buildCreateOTO();
    QmkRef<CommandRequest> buildJoin(const Command& command);
    QmkRef<CommandRequest> buildJoinContingencyGroup(const Command& command, int contingencyType) const;
    QmkRef<CommandRequest> buildJoinMember(const CommandParams& params, const IQmkValueMap* memberMap) const;

    wiremsg::IUserSession& session_;
    const CommandParamCatalog& catalog_;
    const ValueMap& map_;
    std::string error_;
};

}  // namespace quillmark
