// One running command of the command line: it shows a prompt and takes finished inputs.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cadline/cad.h"

namespace cadline::detail {

class Session;

// How typed bytes end an input at a prompt.
enum class InputMode {
  Normal,      // a space or a line end ends it
  TextString,  // only a line end ends it (TEXT's string)
  FileName,    // as Normal, but a space inside double quotes is kept
};

// A prompt's text. Most prompts are fixed texts and are only looked at (every input shows
// its prompt in the history): those stay views of the text; a prompt made for the moment
// (with a current value in it) keeps its own copy.
class PromptText {
 public:
  PromptText() = default;
  PromptText(const char* fixed) : fixed_(fixed) {}  // a text that outlives every prompt
  PromptText(std::string made) : made_(std::move(made)), owned_(true) {}

  // A text its command keeps (see MadePrompt), valid until the command's next prompt.
  static PromptText kept(std::string_view text) {
    PromptText t;
    t.fixed_ = text;
    return t;
  }

  std::string_view view() const { return owned_ ? std::string_view(made_) : fixed_; }
  operator std::string_view() const { return view(); }

 private:
  std::string_view fixed_;
  std::string made_;
  bool owned_ = false;
};

// A prompt made of parts (a current value in it) that its command keeps: the command line
// asks for the prompt on every input, and the text seldom changes, so it is made again only
// when the parts no longer spell it. Whatever it returns is always exactly the parts joined.
class MadePrompt {
 public:
  PromptText operator()(std::initializer_list<std::string_view> parts) const {
    std::size_t size = 0, at = 0;
    bool same = true;
    for (std::string_view part : parts) {
      size += part.size();
      same = same && text_.size() >= at + part.size() && text_.compare(at, part.size(), part) == 0;
      at += part.size();
    }
    if (!same || size != text_.size()) {
      text_.clear();
      text_.reserve(size);
      for (std::string_view part : parts) text_.append(part);
    }
    return PromptText::kept(text_);
  }

 private:
  mutable std::string text_;
};

struct Prompt {
  PromptText text;                // ends with ":" (shown without the input)
  InputMode mode = InputMode::Normal;
  bool takes_point = false;       // a pick is accepted here
};

struct Input {
  std::string text;               // as typed (CP932), without the ending space/CR
  std::optional<Point> picked;    // a mouse pick (world)
};

class Command {
 public:
  virtual ~Command() = default;
  // Called once when the command starts; false when it has already ended.
  virtual bool start(Session&) { return true; }
  virtual Prompt prompt(const Session& s) const = 0;
  // One finished input; false when the command has ended.
  virtual bool input(Session& s, const Input& in) = 0;
  // Commands that may run inside another one (typed with a leading apostrophe).
  virtual bool transparent() const { return false; }
};

// The command of a name typed at the command prompt (without "'" and "_"); none if unknown.
// A system variable's name gives SETVAR of that variable.
std::unique_ptr<Command> make_command(const Session& s, std::string_view name);

std::unique_ptr<Command> make_line();
std::unique_ptr<Command> make_arc();
std::unique_ptr<Command> make_circle();
std::unique_ptr<Command> make_text();
std::unique_ptr<Command> make_ucs();
std::unique_ptr<Command> make_osnap();
std::unique_ptr<Command> make_id();
std::unique_ptr<Command> make_setvar(std::optional<std::string> variable);
std::unique_ptr<Command> make_select();
std::unique_ptr<Command> make_script();
std::unique_ptr<Command> make_dxfout();
std::unique_ptr<Command> make_layer();
std::unique_ptr<Command> make_linetype();
std::unique_ptr<Command> make_break();
std::unique_ptr<Command> make_block();
std::unique_ptr<Command> make_attdef();
std::unique_ptr<Command> make_insert();

}  // namespace cadline::detail
