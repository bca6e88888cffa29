#include "request/command_line.h"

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

struct CommandLineParser::Parts {
  CLI::App app;
  std::vector<OptionRule> rules;
  std::vector<std::string> keys;                  // by rule: the first of its names
  std::vector<std::vector<std::string>> values;   // by rule: what CLI11 writes into
  std::vector<CLI::Option*> options;              // by rule
};

namespace {

// CLI11's App::clear() keeps the order in which options were parsed, which grows with every
// line a parser reads: a parser is made anew after this many, so a long batch reads in
// bounded memory and the set-up's cost stays spread thin.
constexpr std::size_t parses_per_parser = 4096;

}  // namespace

CommandLineParser::CommandLineParser(std::vector<OptionRule> rules) : rules_(std::move(rules)) { build(); }

void CommandLineParser::build() {
  parts_ = std::make_unique<Parts>();
  parses_ = 0;
  Parts& p = *parts_;
  p.rules = rules_;
  p.values.resize(p.rules.size());  // never resized again: CLI11 holds references into it
  p.app.set_help_flag();            // help is the program's own, with its own text
  p.app.allow_extras();
  for (std::size_t i = 0; i < p.rules.size(); ++i) {
    const OptionRule& rule = p.rules[i];
    p.keys.push_back(rule.names.substr(0, rule.names.find(',')));
    CLI::Option* o = p.app.add_option(rule.names, p.values[i]);
    if (rule.arguments > 1) o->expected(static_cast<int>(rule.arguments));
    p.options.push_back(o->allow_extra_args(false)->take_all());
  }
}

CommandLineParser::~CommandLineParser() = default;

CommandLine CommandLineParser::parse(const std::vector<std::string>& words) {
  if (++parses_ > parses_per_parser) build();
  Parts& p = *parts_;
  CommandLine out;
  for (auto& v : p.values) v.clear();  // an option not on this line leaves its variable as it was
  p.app.clear();
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  std::string error;
  bool failed = false;
  try {
    p.app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    failed = true;
    error = e.what();
    for (std::size_t i = 0; i < p.rules.size(); ++i)
      if (error.starts_with(p.options[i]->get_name() + ":")) error = p.rules[i].missing_value;
  }
  for (std::size_t i = 0; i < p.rules.size(); ++i) out.given[p.keys[i]] = p.values[i];
  if (failed) {
    out.error = std::move(error);
    return out;
  }
  for (std::size_t i = 0; i < p.rules.size(); ++i) {
    if (!p.rules[i].repeatable && p.values[i].size() > p.rules[i].arguments) {
      out.error = p.keys[i] + " is given more than once";
      return out;
    }
  }
  out.rest = p.app.remaining();
  return out;
}

CommandLine parse_command_line(const std::vector<std::string>& words, const std::vector<OptionRule>& options) {
  return CommandLineParser(options).parse(words);
}

}  // namespace zumora::exporter
