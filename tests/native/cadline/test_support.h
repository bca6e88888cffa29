// Shared helpers of the stand-in's tests: an in-memory disk and history lookups.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <cadline/cad.h>

namespace cadline::test {

// Keeps files as a map from path to content, and hands the cad a reader and a writer over that
// map.
struct Disk {
  std::map<std::string, std::string> files;
  // Both lambdas capture this, so the Disk must outlive every FileAccess it returns. The reader
  // gives nullopt for an unknown path. The writer replaces any earlier content and always reports
  // success.
  FileAccess access() {
    return {[this](const std::string& p) -> std::optional<std::string> {
              auto it = files.find(p);
              if (it == files.end()) return std::nullopt;
              return it->second;
            },
            [this](const std::string& p, const std::string& d) {
              files[p] = d;
              return true;
            }};
  }
};

// Splits only at "\r\n", so a lone "\n" stays inside a line. "a\r\nb\r\n" gives {"a", "b", ""},
// and an empty history gives {""}, so back() in last_line always finds an element.
inline std::vector<std::string> lines_of(const std::string& history) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= history.size()) {
    auto end = history.find("\r\n", start);
    lines.push_back(history.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

inline std::string last_line(const Cad& cad) { return lines_of(cad.history()).back(); }

inline bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Copies the entities of the wanted kind, keeping the cad's order.
inline std::vector<Entity> of_kind(const Cad& cad, Entity::Kind kind) {
  std::vector<Entity> out;
  for (const auto& e : cad.entities())
    if (e.kind == kind) out.push_back(e);
  return out;
}

}  // namespace cadline::test
