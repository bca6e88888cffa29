#pragma once
// Options of a command line taken out of its words (CLI11 does the parsing); what is not one
// of the named options stays in order in `rest`, for the caller's own BOX=VALUE words.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zumora::exporter {

struct OptionRule {
  std::string names;          // CLI11 form: "-o,--output" or "--at"; written "--at X" or "--at=X"
  std::string missing_value;  // the message when the option ends the line without its value
  bool repeatable = false;    // otherwise a second one is refused
  std::size_t arguments = 1;  // words it takes ("--wall P1 P2 P3": 3)
};

struct CommandLine {
  std::map<std::string, std::vector<std::string>> given;  // by the first of the option's names
  std::vector<std::string> rest;
  std::string error;  // "" when the words were understood

  std::optional<std::string> value(const std::string& name) const;
  std::vector<std::string> values(const std::string& name) const;
};

CommandLine parse_command_line(const std::vector<std::string>& words, const std::vector<OptionRule>& options);

// The same, set up once for many command lines with the same options (a batch's lines):
// setting the options up costs more than reading a line.
class CommandLineParser {
 public:
  explicit CommandLineParser(std::vector<OptionRule> options);
  ~CommandLineParser();
  CommandLineParser(const CommandLineParser&) = delete;
  CommandLineParser& operator=(const CommandLineParser&) = delete;

  CommandLine parse(const std::vector<std::string>& words);

 private:
  void build();

  struct Parts;
  std::vector<OptionRule> rules_;
  std::unique_ptr<Parts> parts_;
  std::size_t parses_ = 0;  // by the current parts
};

}  // namespace zumora::exporter
