// Command names (with the usual aliases) and the command each one starts.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <iterator>
#include <utility>

#include "command.h"
#include "session.h"
#include "text.h"
#include "variables.h"

namespace cadline::detail {

namespace {

struct Entry {
  std::string_view name;
  std::unique_ptr<Command> (*make)();
};

std::unique_ptr<Command> make_setvar_prompt() { return make_setvar(std::nullopt); }

constexpr Entry kCommands[] = {
    {"LINE", make_line},       {"L", make_line},          {"ARC", make_arc},         {"A", make_arc},
    {"CIRCLE", make_circle},   {"C", make_circle},        {"TEXT", make_text},       {"DTEXT", make_text},
    {"DT", make_text},         {"UCS", make_ucs},         {"-OSNAP", make_osnap},    {"OSNAP", make_osnap},
    {"-OS", make_osnap},       {"OS", make_osnap},        {"ID", make_id},           {"SETVAR", make_setvar_prompt},
    {"SET", make_setvar_prompt}, {"SELECT", make_select}, {"SCRIPT", make_script},   {"SCR", make_script},
    {"DXFOUT", make_dxfout},   {"LAYER", make_layer},     {"-LAYER", make_layer},    {"LA", make_layer},
    {"-LA", make_layer},       {"-LINETYPE", make_linetype}, {"LINETYPE", make_linetype}, {"-LT", make_linetype},
    {"LT", make_linetype},     {"BREAK", make_break},     {"BR", make_break},
};

constexpr std::size_t kLongestName = 9;  // "-LINETYPE"

// A name of at most nine ASCII characters, upper-cased, packed seven bits a character into
// one number: every input at the command prompt looks its name up, and comparing numbers
// in a sorted table costs a few instructions where case-blind string compares cost hundreds.
// None for a name that cannot be a command's (too long, empty, not ASCII).
constexpr std::optional<std::uint64_t> packed(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return std::nullopt;
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == 0 || c >= 0x80) return std::nullopt;
    key |= static_cast<std::uint64_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) << (7 * i);
  }
  return key;
}

struct Packed {
  std::uint64_t key = 0;
  const Entry* entry = nullptr;
};

// Sorted by an insertion sort of its own: the browser build's library has no constexpr sort.
constexpr auto kByKey = [] {
  std::array<Packed, std::size(kCommands)> sorted{};
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const Packed next{*packed(kCommands[i].name), &kCommands[i]};
    std::size_t at = i;
    for (; at > 0 && sorted[at - 1].key > next.key; --at) sorted[at] = sorted[at - 1];
    sorted[at] = next;
  }
  return sorted;
}();
constexpr bool all_names_differ() {
  for (std::size_t i = 1; i < kByKey.size(); ++i)
    if (kByKey[i - 1].key == kByKey[i].key) return false;
  return true;
}
static_assert(all_names_differ());

const Entry* find(std::string_view name) {
  const std::optional<std::uint64_t> key = packed(name);
  if (!key) return nullptr;
  const auto it = std::lower_bound(kByKey.begin(), kByKey.end(), *key,
                                   [](const Packed& p, std::uint64_t k) { return p.key < k; });
  return it != kByKey.end() && it->key == *key ? it->entry : nullptr;
}

// The block commands on the command line: LT 2000 opens a dialog for the plain names (not
// modelled: they are unknown here) and types them with a leading "-"; the releases before it
// have only the plain names.
std::unique_ptr<Command> make_block_command(const Session& s, std::string_view name) {
  const bool hyphen = !name.empty() && name.front() == '-';
  if (hyphen != (s.release == Release::LT2000)) return nullptr;
  const std::string plain = upper(hyphen ? name.substr(1) : name);
  if (plain == "BLOCK") return make_block();
  if (plain == "ATTDEF") return make_attdef();
  if (plain == "INSERT") return make_insert();
  return nullptr;
}

}  // namespace

std::unique_ptr<Command> make_command(const Session& s, std::string_view name) {
  if (const Entry* e = find(name)) return e->make();
  if (auto block = make_block_command(s, name)) return block;
  if (is_variable(name)) return make_setvar(upper(name));
  return nullptr;
}

}  // namespace cadline::detail
