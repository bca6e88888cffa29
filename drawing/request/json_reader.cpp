#include "request/json_reader.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace zumora::exporter::json {
namespace {

constexpr std::size_t max_depth = 64;

// nlohmann's parser fed into our small value tree, which keeps each number as written (a box
// value given as 2.50 stays "2.50") and the members of an object in file order.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TreeBuilder(std::string_view text) : text_(text) {}

  bool null() override { return put({nullptr}); }
  bool boolean(bool v) override { return put({v}); }
  bool number_integer(number_integer_t v) override { return put({Number{double(v), std::to_string(v)}}); }
  bool number_unsigned(number_unsigned_t v) override { return put({Number{double(v), std::to_string(v)}}); }
  bool number_float(number_float_t v, const string_t& as_written) override {
    // The parser itself reports an overflow (see our_words); this is the guard behind it.
    if (!std::isfinite(v)) return fail_at_value("the number " + as_written + " is out of range");
    return put({Number{v, as_written}});
  }
  bool string(string_t& v) override { return put({std::move(v)}); }
  bool binary(binary_t&) override { return fail_at_value("not a JSON value"); }

  bool start_object(std::size_t) override { return open({std::make_shared<Object>()}); }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open({std::make_shared<Array>()}); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    fail(position, our_words(e.what()));
    return false;
  }

  Parsed result() {
    if (error_.empty() && !done_) error_ = "JSON line 1: unexpected end";
    return {std::move(root_), std::move(error_)};
  }

 private:
  // The parser's own wording, said the way the rest of the batch messages say things.
  static std::string our_words(std::string_view what) {
    constexpr std::string_view overflow = "number overflow parsing '";
    if (const auto at = what.find(overflow); at != std::string_view::npos) {
      const std::string_view number = what.substr(at + overflow.size());
      return "the number " + std::string(number.substr(0, number.find('\''))) + " is out of range";
    }
    const struct {
      std::string_view theirs, ours;
    } table[] = {
        // Before "expected end of input", which it contains.
        {"unexpected end of input", "unexpected end: the text stops inside the JSON value (cut short?)"},
        {"expected end of input", "text after the end of the JSON value"},
        {"missing closing quote", "unterminated string"},
        {"control character", "unterminated string"},
        {"'\\u'", "bad \\u escape in a string"},
        {"surrogate", "bad \\u escape in a string"},
        {"after backslash", "bad escape in a string"},
        {"object key", "expected a member name in double quotes"},
        {"object separator", "expected \":\""},
        {"expected ']'", "expected \",\" or \"]\""},
        {"expected '}'", "expected \",\" or \"}\""},
        {"ill-formed UTF-8", "text that is not UTF-8"},
    };
    for (const auto& t : table)
      if (what.find(t.theirs) != std::string_view::npos) return std::string(t.ours);
    return "not a JSON value";
  }

  void fail(std::size_t position, const std::string& what) {
    if (!error_.empty()) return;
    std::size_t line = 1;
    for (std::size_t i = 0; i < position && i < text_.size(); ++i) line += text_[i] == '\n';
    error_ = "JSON line " + std::to_string(line) + ": " + what;
  }
  bool fail_at_value(const std::string& what) {
    fail(text_.size(), what);  // the SAX interface gives no position here
    return false;
  }

  // Places a value into the innermost open container, or makes it the document.
  void place(Value v) {
    if (open_.empty()) {
      root_ = std::move(v);
      done_ = true;
    } else if (auto* a = std::get_if<std::shared_ptr<Array>>(&open_.back().data)) {
      (*a)->push_back(std::move(v));
    } else {
      std::get<std::shared_ptr<Object>>(open_.back().data)->emplace_back(std::move(key_), std::move(v));
    }
  }
  bool put(Value v) {
    place(std::move(v));
    return true;
  }
  // An open container is tracked by a copy of its value: both share the one array or object.
  bool open(Value v) {
    if (open_.size() >= max_depth) return fail_at_value("nested too deeply");
    place(v);
    open_.push_back(std::move(v));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  Value root_;
  bool done_ = false;
  std::string key_;
  std::vector<Value> open_;
  std::string error_;
};

}  // namespace

Parsed parse(std::string_view utf8) {
  TreeBuilder builder(utf8);
  nlohmann::json::sax_parse(utf8.begin(), utf8.end(), &builder);
  return builder.result();
}

}  // namespace zumora::exporter::json
