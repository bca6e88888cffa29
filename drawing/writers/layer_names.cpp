#include "writers/layer_names.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/template_text.h"

namespace zumora::exporter {
namespace {

// The CP932 full-width form of each printable ASCII character that is not a letter, a digit,
// "$", "-" or "_": the only single-byte characters every release takes in a name. Quotes and the
// tilde take the forms a Japanese keyboard types (’ ” ～).
const char* full_width(char c) {
  switch (c) {
    case ' ': return "\x81\x40";
    case '!': return "\x81\x49";
    case '"': return "\x81\x68";
    case '#': return "\x81\x94";
    case '%': return "\x81\x93";
    case '&': return "\x81\x95";
    case '\'': return "\x81\x66";
    case '(': return "\x81\x69";
    case ')': return "\x81\x6A";
    case '*': return "\x81\x96";
    case '+': return "\x81\x7B";
    case ',': return "\x81\x43";
    case '.': return "\x81\x44";
    case '/': return "\x81\x5E";
    case ':': return "\x81\x46";
    case ';': return "\x81\x47";
    case '<': return "\x81\x83";
    case '=': return "\x81\x81";
    case '>': return "\x81\x84";
    case '?': return "\x81\x48";
    case '@': return "\x81\x97";
    case '[': return "\x81\x6D";
    case '\\': return "\x81\x5F";
    case ']': return "\x81\x6E";
    case '^': return "\x81\x4F";
    case '`': return "\x81\x4D";
    case '{': return "\x81\x6F";
    case '|': return "\x81\x62";
    case '}': return "\x81\x70";
    case '~': return "\x81\x60";
    default: return nullptr;
  }
}

}  // namespace

std::string cad_layer_name(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (is_cp932_lead(static_cast<unsigned char>(c)) && i + 1 < name.size()) {
      out += name.substr(i++, 2);
    } else if (const char* wide = full_width(c)) {
      out += wide;
    } else if (static_cast<unsigned char>(c) < ' ' || c == '\x7F') {
      out += '_';
    } else {
      out += c;
    }
  }
  return out.empty() ? "0" : out;
}

CadLayerNamesInDxf::CadLayerNamesInDxf(const std::vector<std::string>& layers, cadline::TextSink sink)
    : sink_(std::move(sink)) {
  // Each layer's CAD name once, not once for every entity on it; only the layers whose name
  // changes, and nothing to do when none does (as with the shipped layer names).
  for (const std::string& layer : layers)
    if (std::string cad = cad_layer_name(layer); cad != layer) renamed_.emplace_back(layer, std::move(cad));
}

CadLayerNamesInDxf::~CadLayerNamesInDxf() { finish(); }

void CadLayerNamesInDxf::operator()(std::string_view text) {
  if (renamed_.empty()) {
    sink_(text);
    return;
  }
  // A line cut by the end of a piece waits for the rest.
  if (!pending_.empty()) {
    const auto nl = text.find('\n');
    pending_ += text.substr(0, nl == std::string_view::npos ? text.size() : nl + 1);
    if (nl == std::string_view::npos) return;
    text.remove_prefix(nl + 1);
    std::string line = std::move(pending_);
    pending_.clear();
    out_.clear();
    take_line(line);
    sink_(out_);
  }
  out_.clear();
  while (!text.empty()) {
    const auto nl = text.find('\n');
    if (nl == std::string_view::npos) {
      pending_ = text;
      break;
    }
    take_line(text.substr(0, nl + 1));
    text.remove_prefix(nl + 1);
  }
  if (!out_.empty()) sink_(out_);
  out_.clear();
}

void CadLayerNamesInDxf::finish() {
  if (pending_.empty()) return;
  out_.clear();
  take_line(pending_);
  pending_.clear();
  sink_(out_);
  out_.clear();
}

// Code and value lines alternate; a value under code 8 (an entity's layer) or 2 (a table
// entry's name) that is one of the drawing's layers is renamed.
void CadLayerNamesInDxf::take_line(std::string_view line) {
  std::string_view text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  const auto layer = value_line_ && (code_ == "8" || code_ == "2")
                         ? std::find_if(renamed_.begin(), renamed_.end(), [&](const auto& r) { return r.first == text; })
                         : renamed_.end();
  if (layer != renamed_.end()) {
    out_ += layer->second;
    out_ += line.substr(text.size());
  } else {
    out_ += line;
  }
  if (!value_line_) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    code_ = text;
  }
  value_line_ = !value_line_;
}

std::string with_cad_layer_names(std::string dxf, const std::vector<std::string>& layers) {
  std::string out;
  {
    CadLayerNamesInDxf renamer(layers, [&](std::string_view piece) { out += piece; });
    renamer(dxf);
  }
  return out;
}

}  // namespace zumora::exporter
