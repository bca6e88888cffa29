// Command names (with the usual aliases) and the command each one starts.
#include <utility>

#include "command.h"
#include "text.h"
#include "variables.h"

namespace standin::detail {

namespace {

// A name as typed, the name canonical_name reports for it, and the factory that starts its
// command.
struct Entry {
  const char* name;
  const char* canonical;
  std::unique_ptr<Command> (*make)();
};

// Takes no argument so that it fits Entry's factory pointer; SETVAR started from the table gets no
// variable name, unlike a variable's own name typed at the prompt.
std::unique_ptr<Command> make_setvar_prompt() { return make_setvar(std::nullopt); }

// Aliases share one canonical name: "LA", "-LA", "LAYER" and "-LAYER" all give "-LAYER", and "OS"
// gives "-OSNAP".
constexpr Entry kCommands[] = {
    {"LINE", "LINE", make_line},         {"L", "LINE", make_line},
    {"ARC", "ARC", make_arc},            {"A", "ARC", make_arc},
    {"CIRCLE", "CIRCLE", make_circle},   {"C", "CIRCLE", make_circle},
    {"TEXT", "TEXT", make_text},         {"DTEXT", "TEXT", make_text},         {"DT", "TEXT", make_text},
    {"UCS", "UCS", make_ucs},
    {"-OSNAP", "-OSNAP", make_osnap},    {"OSNAP", "-OSNAP", make_osnap},      {"-OS", "-OSNAP", make_osnap},
    {"OS", "-OSNAP", make_osnap},
    {"ID", "ID", make_id},
    {"SETVAR", "SETVAR", make_setvar_prompt}, {"SET", "SETVAR", make_setvar_prompt},
    {"SELECT", "SELECT", make_select},
    {"SCRIPT", "SCRIPT", make_script},   {"SCR", "SCRIPT", make_script},
    {"DXFOUT", "DXFOUT", make_dxfout},
    {"LAYER", "-LAYER", make_layer},     {"-LAYER", "-LAYER", make_layer},     {"LA", "-LAYER", make_layer},
    {"-LA", "-LAYER", make_layer},
};

// The name is upper-cased first, so "l" finds the LINE entry; nullptr when no entry matches.
const Entry* find(std::string_view name) {
  std::string key = upper(name);
  for (const auto& e : kCommands)
    if (key == e.name) return &e;
  return nullptr;
}

}  // namespace

// The table is tried before variable names, so a name that is both starts the command; a
// variable's name starts SETVAR with that name, upper-cased.
std::unique_ptr<Command> make_command(const Session&, std::string_view name) {
  if (const Entry* e = find(name)) return e->make();
  if (is_variable(name)) return make_setvar(upper(name));
  return nullptr;
}

// A name outside the table comes back upper-cased, e.g. "foo" gives "FOO".
std::string canonical_name(std::string_view name) {
  if (const Entry* e = find(name)) return e->canonical;
  return upper(name);
}

}  // namespace standin::detail
