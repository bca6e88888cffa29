#include "command_line.h"

#include <CLI/CLI.hpp>

namespace zumora::exporter {

std::optional<std::string> CommandLine::value(const std::string& name) const {
  const auto it = given.find(name);
  if (it == given.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

std::vector<std::string> CommandLine::values(const std::string& name) const {
  const auto it = given.find(name);
  return it == given.end() ? std::vector<std::string>{} : it->second;
}

CommandLine parse_command_line(const std::vector<std::string>& words, const std::vector<OptionRule>& options) {
  CommandLine out;
  CLI::App app;
  app.set_help_flag();  // help is the program's own, with its own text
  app.allow_extras();
  std::vector<std::pair<const OptionRule*, CLI::Option*>> added;
  for (const OptionRule& rule : options) {
    const std::string key = rule.names.substr(0, rule.names.find(','));
    CLI::Option* o = app.add_option(rule.names, out.given[key])->allow_extra_args(false)->take_all();
    added.emplace_back(&rule, o);
  }
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    out.error = e.what();
    for (const auto& [rule, o] : added)
      if (out.error.starts_with(o->get_name() + ":")) out.error = rule->missing_value;
    return out;
  }
  for (const auto& [rule, o] : added) {
    const std::string key = rule->names.substr(0, rule->names.find(','));
    if (!rule->repeatable && out.given[key].size() > 1) {
      out.error = key + " is given more than once";
      return out;
    }
  }
  out.rest = app.remaining();
  return out;
}

}  // namespace zumora::exporter
