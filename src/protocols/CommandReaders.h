#pragma once

#include <string>
#include <string_view>

#include "common/RefCounted.h"
#include "quillmark/ReplyReaders.h"

namespace quillmark {

/// What the reply to a command says. Its first row holds the result code and, unless that is 0, the reason
/// for the failure. The reply to an order has a second row, which begins with the order's ID.
struct CommandOutcome {
    bool codeIsZero = false;
    bool hasOrderRow = false;
    std::string error;
    std::string orderID;
};

CommandOutcome parseCommandReply(std::string_view text);

class CommandResponseReader final : public TThreadSafeAddRefImpl<IQmkCommandResponseReader> {
public:
    explicit CommandResponseReader(std::string_view text) : outcome_(parseCommandReply(text)) {}

    bool isSuccessful() override { return outcome_.codeIsZero; }
    const char* getErrorDescription() override { return outcome_.error.c_str(); }

private:
    const CommandOutcome outcome_;
};

class OrderResponseReader final : public TThreadSafeAddRefImpl<IQmkOrderResponseReader> {
public:
    explicit OrderResponseReader(std::string_view text) : outcome_(parseCommandReply(text)) {}

    bool isSuccessful() override { return outcome_.codeIsZero && outcome_.hasOrderRow; }
    const char* getOrderID() override { return outcome_.orderID.c_str(); }
    const char* getErrorDescription() override { return outcome_.error.c_str(); }

private:
    const CommandOutcome outcome_;
};

}  // namespace quillmark
