// Command names (with the usual aliases) and the command each one starts.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "command.h"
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
static_assert(std::all_of(std::begin(kCommands), std::end(kCommands),
                          [](const Entry& e) { return !e.name.empty() && e.name.size() <= kLongestName; }));

// The names sorted, for a binary search: every input at the command prompt looks one up.
constexpr auto kSorted = [] {
  std::array<Entry, std::size(kCommands)> sorted{};
  std::copy(std::begin(kCommands), std::end(kCommands), sorted.begin());
  std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return sorted;
}();

const Entry* find(std::string_view name) {
  // The names are upper-case ASCII: a name matches one only when it is ASCII of the same
  // length, so it is folded here (a-z up) and compared exactly, with no copy on the heap.
  if (name.empty() || name.size() > kLongestName) return nullptr;
  char folded[kLongestName];
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) return nullptr;
    folded[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  const std::string_view key(folded, name.size());
  const auto it = std::lower_bound(kSorted.begin(), kSorted.end(), key,
                                   [](const Entry& e, std::string_view k) { return e.name < k; });
  return it != kSorted.end() && it->name == key ? &*it : nullptr;
}

}  // namespace

std::unique_ptr<Command> make_command(const Session&, std::string_view name) {
  if (const Entry* e = find(name)) return e->make();
  if (is_variable(name)) return make_setvar(upper(name));
  return nullptr;
}

}  // namespace cadline::detail
