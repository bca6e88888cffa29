#include "session.h"

#include <algorithm>
#include <utility>

#include "text.h"
#include "variables.h"

namespace cadline::detail {

namespace {
// A script that keeps starting scripts (itself, say) is stopped after this many.
constexpr int kMaxChainedScripts = 64;
}  // namespace

Session::Session(Release r, FileAccess f) : release(r), files(std::move(f)) { make_layer("0"); }

// ---------------------------------------------------------------- typing

void Session::type(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // A run of printable characters only adds to the typed input: taken in one step.
    std::size_t end = i;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) > ' ') ++end;
    if (end > i && !dialog_) {
      pending_.append(bytes.substr(i, end - i));
      i = end;
    } else {
      type_byte(static_cast<unsigned char>(bytes[i++]));
    }
  }
}

void Session::type_byte(unsigned char c) {
  if (c == 0) return;
  if (c == 27) {
    escape();
    return;
  }
  if (dialog_) return;  // a modal dialog takes no typing
  if (c == 8) {
    erase_last_char(pending_);
    return;
  }
  if (c == '\r' || c == '\n') {
    finish_input({std::exchange(pending_, {}), std::nullopt});
    return;
  }
  if (c == ' ') {
    Prompt shown = current_prompt();
    bool in_quotes = shown.mode == InputMode::FileName && !pending_.empty() && pending_.front() == '"' &&
                     std::count(pending_.begin(), pending_.end(), '"') % 2 == 1;
    if (shown.mode == InputMode::TextString || in_quotes) {
      pending_ += ' ';
    } else {
      finish_input({std::exchange(pending_, {}), std::nullopt}, &shown);  // the prompt is still the one shown
    }
    return;
  }
  if (c < ' ') return;  // other control characters are not typed into the line
  pending_ += static_cast<char>(c);
}

void Session::pick(Point world) {
  if (!wants_point()) return;
  pending_.clear();
  finish_input({"", world});
}

void Session::escape() {
  std::string typed = std::exchange(pending_, {});
  if (dialog_) {
    dialog_ = false;
    push_line(kCancelled);
  } else {  // the prompt as shown, what was typed, then the cancel mark: one line, no copies
    std::string& line = next_history_line();
    line.assign(transparent_ ? ">>" : "").append(current_prompt().text.view());
    if (!typed.empty()) line.append(" ").append(typed);
    line.append(" ").append(kCancelled);
  }
  transparent_.reset();
  command_.reset();
}

void Session::finish_input(Input in, const Prompt* shown) {
  // The history line: the prompt as shown (as prompt_text() gives it), then what was typed.
  if (dialog_) {
    push_line("", "", in.text);
  } else {
    const Prompt asked = shown ? Prompt{} : current_prompt();
    push_line(transparent_ ? ">>" : "", (shown ? shown : &asked)->text, in.text);
  }
  if (!command_) {
    run_at_command_prompt(in.text);
  } else {
    dispatch(in);
  }
  if (script_after_ && script_depth_ == 0) {
    std::string content = std::move(*script_after_);
    script_after_.reset();
    feed_script(content);
  }
}

void Session::run_at_command_prompt(const std::string& text) {
  std::string_view name = text.empty() ? std::string_view(last_command_) : std::string_view(text);
  if (name.empty()) return;  // nothing to repeat
  if (name.front() == '\'') name.remove_prefix(1);
  name = strip_underscore(name);
  std::string typed(name);
  auto cmd = make_command(*this, typed);
  if (!cmd) {
    message("コマンド \"" + typed + "\" は不明です. ヘルプを表示するには F1 キーを押してください.");
    return;
  }
  last_command_ = typed;
  start(std::move(cmd), false);
}

void Session::start(std::unique_ptr<Command> cmd, bool as_transparent) {
  if (as_transparent) {
    transparent_ = std::move(cmd);
    if (!transparent_->start(*this)) end_transparent();
  } else {
    command_ = std::move(cmd);
    if (!command_->start(*this)) command_.reset();
  }
}

void Session::dispatch(const Input& in) {
  if (transparent_) {
    if (!transparent_->input(*this, in)) end_transparent();
    return;
  }
  if (!in.picked && !in.text.empty() && in.text.front() == '\'' &&
      command_->prompt(*this).mode == InputMode::Normal) {
    std::string name(strip_underscore(std::string_view(in.text).substr(1)));
    auto cmd = make_command(*this, name);
    if (!cmd) {
      message("コマンド \"" + name + "\" は不明です. ヘルプを表示するには F1 キーを押してください.");
    } else if (!cmd->transparent()) {
      message("** このコマンドは透過的に使用できません **");
    } else {
      start(std::move(cmd), true);
    }
    return;  // the interrupted prompt is asked again
  }
  if (!command_->input(*this, in)) command_.reset();
}

void Session::end_transparent() {
  transparent_.reset();
  if (command_) message(kResumed);
}

void Session::feed_script(const std::string& first) {
  std::string content = first;
  ++script_depth_;
  for (int chained = 0;; ++chained) {
    if (chained == kMaxChainedScripts) {
      message("スクリプトの連続実行が多すぎるため中止しました.");
      break;
    }
    for (std::size_t i = 0; i < content.size() && !script_after_; ++i) {
      auto c = static_cast<unsigned char>(content[i]);
      if (c == '\r' || c == '\n') {
        if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        type_byte('\r');  // every line end is one Enter
      } else {
        type_byte(c);
      }
    }
    if (!script_after_) break;
    content = std::move(*script_after_);  // SCRIPT inside a script replaces the rest of it
    script_after_.reset();
  }
  script_after_.reset();
  --script_depth_;
}

// ---------------------------------------------------------------- the line and the history

Prompt Session::current_prompt() const {
  if (dialog_) return {};
  if (transparent_) return transparent_->prompt(*this);
  if (command_) return command_->prompt(*this);
  return {kCommandPrompt};
}

std::string Session::prompt_text() const {
  if (dialog_) return "";
  std::string text = transparent_ ? ">>" : "";
  text += current_prompt().text.view();
  return text;
}

std::string Session::command_line() const {
  std::string line = prompt_text();
  if (!pending_.empty()) line += (line.empty() ? "" : " ") + pending_;
  return line;
}

std::string& Session::next_history_line() {
  joined_valid_ = false;
  if (history_.size() < history_limit_) return history_.emplace_back();
  // Full: the oldest line scrolls away and the new one takes its place (and its buffer).
  std::string& slot = history_[history_first_];
  if (++history_first_ == history_.size()) history_first_ = 0;
  return slot;
}

void Session::push_line(std::string line) { next_history_line() = std::move(line); }

void Session::push_line(std::string_view prefix, std::string_view prompt, std::string_view typed) {
  std::string& line = next_history_line();
  // Sized once and copied into: the line's buffer (a scrolled-away line's) mostly fits already.
  line.resize(prefix.size() + prompt.size() + (typed.empty() ? 0 : 1 + typed.size()));
  char* p = line.data();
  p = std::copy(prefix.begin(), prefix.end(), p);
  p = std::copy(prompt.begin(), prompt.end(), p);
  if (!typed.empty()) {
    *p++ = ' ';
    std::copy(typed.begin(), typed.end(), p);
  }
}

void Session::message(std::string line) { push_line(std::move(line)); }

std::string Session::history() const {
  // Joined once for every change, not for every read (a waiting caller reads it again and again).
  if (!joined_valid_) {
    std::size_t size = 0;
    for (const auto& line : history_) size += line.size() + 2;
    joined_.clear();
    joined_.reserve(size);
    for (std::size_t i = 0; i < history_.size(); ++i) {
      if (!joined_.empty()) joined_ += "\r\n";
      joined_ += history_[(history_first_ + i) % history_.size()];
    }
    joined_valid_ = true;
  }
  return joined_;
}

void Session::set_history_limit(std::size_t lines) {
  history_limit_ = std::max<std::size_t>(lines, 1);
  // Oldest first again, then the lines over the new limit dropped from the front.
  std::rotate(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(history_first_), history_.end());
  history_first_ = 0;
  if (history_.size() > history_limit_)
    history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(history_limit_));
  joined_valid_ = false;
}

bool Session::wants_point() const { return !dialog_ && current_prompt().takes_point; }

// ---------------------------------------------------------------- points

std::optional<Point> Session::parse_point(std::string_view t) const {
  if (t.empty()) return std::nullopt;
  bool relative = false, world = false;
  if (t.front() == '@') {
    relative = true;
    t.remove_prefix(1);
    if (t.empty()) return last_point_;
  }
  if (!t.empty() && t.front() == '*') {
    world = true;
    t.remove_prefix(1);
  }
  Point v;
  if (auto lt = t.find('<'); lt != std::string_view::npos) {
    auto d = parse_number(t.substr(0, lt));
    auto a = parse_number(t.substr(lt + 1));
    if (!d || !a) return std::nullopt;
    v = rotate({*d, 0}, *a);
  } else {
    double parts[3];
    std::size_t count = 0;
    while (true) {
      auto comma = t.find(',');
      auto n = parse_number(t.substr(0, comma));
      if (!n || count == 3) return std::nullopt;  // x,y or x,y,z only
      parts[count++] = *n;
      if (comma == std::string_view::npos) break;
      t.remove_prefix(comma + 1);
    }
    if (count != 2 && count != 3) return std::nullopt;
    v = {parts[0], parts[1]};
  }
  if (world) return relative ? last_point_ + v : v;
  return relative ? last_point_ + ucs_.vector_to_world(v) : ucs_.to_world(v);
}

std::optional<Point> Session::take_point(const Input& in) {
  std::optional<Point> p = in.picked ? in.picked : parse_point(in.text);
  if (p) last_point_ = *p;
  return p;
}

std::optional<double> Session::take_distance(const Input& in, Point base) {
  if (!in.picked)
    if (auto n = parse_number(in.text)) return n;
  if (auto p = take_point(in)) return distance(base, *p);
  return std::nullopt;
}

std::optional<double> Session::take_angle(const Input& in, Point base) {
  if (!in.picked)
    if (auto n = parse_number(in.text)) return n;
  if (auto p = take_point(in)) return normalize_deg(angle_deg(base, *p) - ucs_.angle_deg);
  return std::nullopt;
}

void Session::set_ucs(const Ucs& u) {
  ucs_stack_.push_back(ucs_);
  // As the CAD, only the last ones can be restored: a long session's every UCS is not kept.
  if (ucs_stack_.size() > kPreviousUcsKept) ucs_stack_.pop_front();
  ucs_ = u;
}

bool Session::previous_ucs() {
  if (ucs_stack_.empty()) return false;
  ucs_ = ucs_stack_.back();
  ucs_stack_.pop_back();
  return true;
}

// ---------------------------------------------------------------- drawing

std::uint32_t Session::add_entity(Entity e) {
  if (e.layer.empty()) e.layer = clayer_;
  e.handle = next_handle_++;
  entities_.push_back(std::move(e));
  return entities_.back().handle;
}

void Session::remove_entity(std::uint32_t handle) {
  std::erase_if(entities_, [&](const Entity& e) { return e.handle == handle; });
}

Entity* Session::entity(std::uint32_t handle) {
  auto it = std::find_if(entities_.begin(), entities_.end(), [&](const Entity& e) { return e.handle == handle; });
  return it == entities_.end() ? nullptr : &*it;
}

const Block* Session::find_block(std::string_view name) const {
  for (const Block& b : blocks_)
    if (iequals(b.name, name)) return &b;
  return nullptr;
}

void Session::define_block(Block block) {
  for (Block& b : blocks_)
    if (iequals(b.name, block.name)) {
      b = std::move(block);
      return;
    }
  blocks_.push_back(std::move(block));
}

Layer* Session::find_layer(std::string_view name) {
  const auto it = layer_index_.find(name);
  return it == layer_index_.end() ? nullptr : &layers_[it->second];
}

const Layer* Session::find_layer(std::string_view name) const {
  return const_cast<Session*>(this)->find_layer(name);
}

Layer& Session::make_layer(std::string_view name) {
  if (Layer* l = find_layer(name)) return *l;
  layers_.push_back(Layer{std::string(name)});
  layer_index_.emplace(layers_.back().name, layers_.size() - 1);
  return layers_.back();
}

std::optional<std::string> Session::variable(std::string_view name) const { return read_variable(*this, name); }

}  // namespace cadline::detail
