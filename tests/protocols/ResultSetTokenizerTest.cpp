#include "protocols/ResultSetTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillmark {
namespace {

/// Writes a cell as "row.cell[text]" and the end of a row as "$". It stops at a cell or row that says so.
struct Recorder final : ITokenizerCallback {
    bool onCell(std::size_t row, std::size_t cell, std::string_view text) override {
        calls.append(std::to_string(row)).append(".").append(std::to_string(cell));
        calls.append("[").append(text).append("]");
        return text != "stop";
    }
    bool onEndRow(std::size_t /*row*/) override {
        calls += '$';
        return !calls.ends_with("[last]$");
    }
    std::string calls;
};

TEST(ResultSetTokenizer, ReportsEveryCellUntilItIsStopped) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"a;b;\n", "0.0[a]0.1[b]$"},
        {"a;;b", "0.0[a]0.1[]0.2[b]$"},
        {";\n;;", "0.0[]$1.0[]1.1[]$"},
        {"\n\nx\r\n\n", "2.0[x\r]$"},
        {"a;stop;c\nd", "0.0[a]0.1[stop]"},
        {"last\nd", "0.0[last]$"},
    };
    for (const auto& [text, calls] : cases) {
        const std::vector<char> unterminated(text.begin(), text.end());
        Recorder recorder;
        CResultSetTokenizer({unterminated.data(), unterminated.size()}).tokenize(recorder);
        EXPECT_EQ(recorder.calls, calls) << text;
    }
}

}  // namespace
}  // namespace quillmark
