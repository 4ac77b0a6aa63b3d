#pragma once

#include <string_view>

namespace quillmark::res {

struct MessageText {
    int id;
    std::string_view text;
};

/// The texts that reach the user. Applications match on them, so they stay as they are, letter for letter.
inline constexpr MessageText kMessageTexts[] = {
    {1001, "Can't connected to server %s."},
    {1002, "The wrong system id is specified."},
    {1003, "Cannot parse the response."},
    {1004, "Desc=%s"},
    {1005, "The required parameter '%s' must be specified"},
    {1006, "Order type '%s' does not exist."},
    {1007, "Command '%s' does not exist."},
    {1008, "Either '%s' or both '%s' and '%s' must be specified."},
    {1009, "'%s' must be specified."},
    {1010, "The '%s' must be either O or M."},
    {1011, "Either '%s' or both '%s' and '%s' must be specified for using TrailStepStop parameters."},
    {1012, "This command is disabled."},
    {1013, "The minimum required version of Pelorant API is '%s'. Please update your Pelorant API."},
    {1014, "The PIN must not contain a semicolon."},
};

}  // namespace quillmark::res
