#include "template_text.h"

#include <cmath>

#include "fields.h"
#include "number_text.h"

namespace zumora {

namespace {

// The entry bound to `name`, or none; a name bound again keeps its entry and takes the new value.
template <class Entries>
auto* entry_of(Entries& entries, std::string_view name) {
  for (auto& e : entries)
    if (e.first == name) return &e;
  return static_cast<decltype(&entries.front())>(nullptr);
}

}  // namespace

Bindings& Bindings::set(std::string name, double value) {
  if (auto* e = entry_of(values_, name)) e->second = value;
  else values_.emplace_back(std::move(name), value);
  return *this;
}

Bindings& Bindings::insert_as(std::string box, std::string text) {
  if (auto* e = entry_of(inserts_, box)) e->second = std::move(text);
  else inserts_.emplace_back(std::move(box), std::move(text));
  return *this;
}

const double* Bindings::value(std::string_view name) const {
  const auto* e = entry_of(values_, name);
  return e ? &e->second : nullptr;
}

const std::string* Bindings::inserted(std::string_view box) const {
  const auto* e = entry_of(inserts_, box);
  return e ? &e->second : nullptr;
}

bool is_cp932_lead(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

namespace {

void note_box(Expansion& out, std::string_view box, std::size_t bytes) {
  if (bytes <= out.longest_box_bytes) return;
  out.longest_box = box;
  out.longest_box_bytes = bytes;
}

}  // namespace

Expansion expand(std::string_view tmpl, const Bindings& bindings, const Fields& fields) {
  Expansion out;
  out.text.reserve(tmpl.size() + 32);  // numbers are seldom much longer than their names
  for (std::size_t i = 0; i < tmpl.size();) {
    // The text up to the next placeholder goes in as one piece, a double-byte character's two
    // bytes stepped over together.
    std::size_t run = i;
    while (run < tmpl.size()) {
      const unsigned char b = static_cast<unsigned char>(tmpl[run]);
      if (is_cp932_lead(b) && run + 1 < tmpl.size()) run += 2;
      else if (b == '{' || b == '[') break;
      else ++run;
    }
    if (run > i) {
      out.text.append(tmpl.substr(i, run - i));
      i = run;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(tmpl[i]);
    const char close = c == '{' ? '}' : ']';
    const std::size_t end = tmpl.find(close, i + 1);
    if (end == std::string_view::npos) {
      out.error = "コマンドのひな形が閉じていません: " + std::string(tmpl);
      return out;
    }
    const std::string_view name = tmpl.substr(i + 1, end - i - 1);
    if (c == '{') {
      const double* value = bindings.value(name);
      if (!value) {
        out.error = "コマンドのひな形に値がありません: {" + std::string(name) + "}";
        return out;
      }
      if (!std::isfinite(*value)) {
        out.error = "入力した寸法から計算した値が大きすぎてコマンドに書けません。入力した寸法を確かめてください。";
        return out;
      }
      out.text += number_text(*value);
    } else if (const std::string* text = bindings.inserted(name)) {
      out.text += *text;
      note_box(out, name, text->size());
    } else if (fields.has(name)) {
      out.text += fields.text(name);
      note_box(out, name, fields.text(name).size());
    } else {
      out.error = "コマンドのひな形に入力欄がありません: [" + std::string(name) + "]";
      return out;
    }
    i = end + 1;
  }
  return out;
}

}  // namespace zumora
