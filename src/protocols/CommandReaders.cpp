/*
 * Reads the reply to a command into a `CommandOutcome`, cell by cell as the tokenizer delivers
 * them. The callback returns false as soon as it has what it needs.
 */
#include "protocols/CommandReaders.h"

#include "common/Numbers.h"
#include "protocols/ResultSetTokenizer.h"

namespace quillmark {
namespace {

class CommandResponseProcessor final : public ITokenizerCallback {
public:
    explicit CommandResponseProcessor(CommandOutcome& outcome) : outcome_(outcome) {}

    bool onCell(std::size_t row, std::size_t cell, std::string_view text) override {
        if (row > 0) {
            outcome_.hasOrderRow = true;
            outcome_.orderID = text;
            return false;
        }
        if (cell == 0) {
            // `parseInt` gives 0 for an empty text too, so without the first test a missing code
            // would pass for success.
            outcome_.codeIsZero = !text.empty() && parseInt(text) == 0;
            return !text.empty();
        }
        // After code 0 the rest of the first row is passed over, to reach the order's row.
        if (!outcome_.codeIsZero) outcome_.error = text;
        return outcome_.codeIsZero;
    }

    bool onEndRow(std::size_t /*row*/) override { return true; }

private:
    CommandOutcome& outcome_;
};

}  // namespace

CommandOutcome parseCommandReply(std::string_view text) {
    CommandOutcome outcome;
    CommandResponseProcessor processor(outcome);
    CResultSetTokenizer(text).tokenize(processor);
    return outcome;
}

}  // namespace quillmark
