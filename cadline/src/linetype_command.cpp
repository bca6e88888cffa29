// -LINETYPE on the command line: load linetypes from the CAD's own linetype file, list them,
// choose the current one. Loading one that is loaded already asks to reload it unless
// EXPERT is 3 or more (as layer scripts rely on).
#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "session.h"
#include "text.h"

namespace cadline::detail {

namespace {

constexpr const char* kLinetypeFile = "aclt.lin";

// The patterns of the CAD's linetype file, each also at half ("2") and double ("X2") scale.
const std::vector<std::string>& file_linetypes() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const char* base : {"BORDER", "CENTER", "DASHDOT", "DASHED", "DIVIDE", "DOT", "HIDDEN", "PHANTOM"})
      for (const char* scale : {"", "2", "X2"}) out.push_back(std::string(base) + scale);
    return out;
  }();
  return names;
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*')
    return wildcard_match(pattern.substr(1), name) || (!name.empty() && wildcard_match(pattern, name.substr(1)));
  if (name.empty()) return false;
  return (pattern.front() == '?' || pattern.front() == name.front()) && wildcard_match(pattern.substr(1), name.substr(1));
}

// "aclt.lin" with or without a folder and in any case is the file the stand-in knows.
bool is_own_file(std::string_view typed) {
  const std::string name = upper(unquote(typed));
  const std::string own = upper(kLinetypeFile);
  return name.empty() || name == own || name == "ACLT" ||
         (name.size() > own.size() && name.ends_with(own) && (name[name.size() - own.size() - 1] == '\\' ||
                                                               name[name.size() - own.size() - 1] == '/'));
}

class LinetypeCommand : public Command {
  enum class Step { Option, Names, File, Reload, Set };

 public:
  Prompt prompt(const Session&) const override {
    switch (step_) {
      case Step::Option: return {"オプションを入力 [?/作成(C)/ロード(L)/現在線種(S)]:"};
      case Step::Names: return {"ロードする線種名を入力:"};
      case Step::File: return {std::string("線種ファイル名を入力 <") + kLinetypeFile + ">:", InputMode::FileName};
      case Step::Reload: return {"線種 " + pending_.front() + " は既にロードされています. 再ロードしますか? <Y>:"};
      case Step::Set: return {"現在の線種名を入力 <BYLAYER>:"};
    }
    return {};
  }

  bool input(Session& s, const Input& in) override {
    const std::string text = upper(trim(in.text));
    switch (step_) {
      case Step::Option: {
        const std::string kw = upper(strip_underscore(text));
        if (kw.empty()) return false;
        if (kw == "?") {
          for (const auto& l : s.linetypes) s.message(l);
        } else if (kw == "L" || kw == "LOAD") {
          step_ = Step::Names;
        } else if (kw == "S" || kw == "SET") {
          step_ = Step::Set;
        } else {
          s.message(kInvalid);
        }
        return true;
      }
      case Step::Names:
        if (text.empty()) return back();
        patterns_ = text;
        step_ = Step::File;
        if (s.filedia == 1) s.open_dialog();
        return true;
      case Step::File:
        if (!is_own_file(in.text)) {
          s.message("ファイル \"" + unquote(in.text) + "\" が見つかりません.");
          return back();
        }
        queue_names(s);
        return load_queued(s);
      case Step::Reload:
        if (text.empty() || text == "Y" || text == "YES") s.message("線種 " + pending_.front() + " を再ロードしました.");
        pending_.pop_front();
        return load_queued(s);
      case Step::Set:
        if (!text.empty() && text != "BYLAYER" && text != "BYBLOCK" &&
            std::find(s.linetypes.begin(), s.linetypes.end(), text) == s.linetypes.end())
          s.message("線種 " + text + " が見つかりません.");
        return back();
    }
    return false;
  }

 private:
  bool back() {
    step_ = Step::Option;
    return true;
  }

  void queue_names(Session& s) {
    std::string_view list = patterns_;
    while (true) {
      const auto comma = list.find(',');
      const std::string pattern(trim(list.substr(0, comma)));
      bool any = false;
      for (const auto& name : file_linetypes()) {
        if (!wildcard_match(pattern, name)) continue;
        any = true;
        if (std::find(pending_.begin(), pending_.end(), name) == pending_.end()) pending_.push_back(name);
      }
      if (!pattern.empty() && !any) s.message("線種 " + pattern + " が見つかりません.");
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
  }

  // Loads the queued names in order; stops at one already loaded unless EXPERT allows.
  bool load_queued(Session& s) {
    while (!pending_.empty()) {
      const std::string& name = pending_.front();
      const bool loaded = std::find(s.linetypes.begin(), s.linetypes.end(), name) != s.linetypes.end();
      if (loaded && s.expert < 3) {
        step_ = Step::Reload;
        return true;
      }
      if (!loaded) s.linetypes.push_back(name);
      s.message("線種 " + name + " をロードしました.");
      pending_.pop_front();
    }
    return back();
  }

  Step step_ = Step::Option;
  std::string patterns_;
  std::deque<std::string> pending_;
};

}  // namespace

std::unique_ptr<Command> make_linetype() { return std::make_unique<LinetypeCommand>(); }

}  // namespace cadline::detail
