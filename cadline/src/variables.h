// System variables that SETVAR (or a variable name typed as a command) reads and sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cadline::detail {

class Session;

bool is_variable(std::string_view name);
bool variable_read_only(std::string_view name);
std::optional<std::string> read_variable(const Session& s, std::string_view name);
// Sets a variable from typed text; returns a message when the value is refused.
std::optional<std::string> write_variable(Session& s, std::string_view name, std::string_view value);
std::vector<std::string> variable_names();

}  // namespace cadline::detail
