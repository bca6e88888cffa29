#include "json_reader.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace zumora::exporter::json {
namespace {

constexpr int max_depth = 64;

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  Parsed run() {
    Value v = value(0);
    blanks();
    if (error_.empty() && pos_ != s_.size()) fail("text after the end of the JSON value");
    return {std::move(v), error_};
  }

 private:
  void fail(const std::string& what) {
    if (!error_.empty()) return;
    std::size_t line = 1;
    for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) line += s_[i] == '\n';
    error_ = "JSON line " + std::to_string(line) + ": " + what;
  }
  void blanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
  }
  bool take(char c) {
    blanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    if (s_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  Value value(int depth) {
    if (depth > max_depth) {
      fail("nested too deeply");
      return {};
    }
    blanks();
    if (pos_ >= s_.size()) {
      fail("unexpected end");
      return {};
    }
    const char c = s_[pos_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') return {string()};
    if (word("true")) return {true};
    if (word("false")) return {false};
    if (word("null")) return {nullptr};
    return number();
  }

  Value number() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && std::string_view("+-.0123456789eE").find(s_[pos_]) != std::string_view::npos) ++pos_;
    const std::string_view text = s_.substr(start, pos_ - start);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
      fail("not a JSON value");
      return {};
    }
    return {Number{v, std::string(text)}};
  }

  static void append_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::optional<unsigned> hex4() {
    if (pos_ + 4 > s_.size()) return std::nullopt;
    unsigned v = 0;
    const auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, v, 16);
    if (ec != std::errc() || end != s_.data() + pos_ + 4) return std::nullopt;
    pos_ += 4;
    return v;
  }

  std::string string() {
    std::string out;
    ++pos_;  // opening quote
    while (pos_ < s_.size()) {
      const char c = s_[pos_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) break;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= s_.size()) break;
      const char e = s_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          auto cp = hex4();
          if (!cp) break;
          if (*cp >= 0xD800 && *cp < 0xDC00 && word("\\u")) {
            const auto low = hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) break;
            *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
          }
          append_utf8(out, *cp);
          continue;
        }
        default:
          fail("bad escape in a string");
          return out;
      }
      if (e == 'u') {
        fail("bad \\u escape in a string");
        return out;
      }
    }
    fail("unterminated string");
    return out;
  }

  Value array(int depth) {
    ++pos_;
    auto items = std::make_shared<Array>();
    if (take(']')) return {items};
    while (error_.empty()) {
      items->push_back(value(depth + 1));
      if (take(']')) break;
      if (!take(',')) fail("expected \",\" or \"]\"");
    }
    return {items};
  }

  Value object(int depth) {
    ++pos_;
    auto members = std::make_shared<Object>();
    if (take('}')) return {members};
    while (error_.empty()) {
      blanks();
      if (pos_ >= s_.size() || s_[pos_] != '"') {
        fail("expected a member name in double quotes");
        break;
      }
      std::string key = string();
      if (!take(':')) {
        fail("expected \":\"");
        break;
      }
      members->emplace_back(std::move(key), value(depth + 1));
      if (take('}')) break;
      if (!take(',')) fail("expected \",\" or \"}\"");
    }
    return {members};
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

Parsed parse(std::string_view utf8) { return Reader(utf8).run(); }

}  // namespace zumora::exporter::json
