/*
 * Builds the catalogue listing in two forms from the same walk over the types. listing_text writes
 * one indented block per type in CP932, as the texts are stored, followed by the notes.
 * listing_json converts every CP932 text to UTF-8 and keeps keys in insertion order. It also adds
 * the types left out, with their errors.
 */
#include "catalogue/catalogue_listing.h"

#include <nlohmann/json.hpp>

#include "platform/text_codec.h"
#include "shell/number_text.h"

namespace zumora::catalogue {
namespace {

// generic_u8string gives the path with forward slashes as char8_t; its bytes are copied into a
// std::string so the JSON holds UTF-8.
std::string file_of(const FittingType& t) {
  const auto u8 = t.file.generic_u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace

std::string listing_text(const Catalogue& c) {
  std::string out;
  for (const auto& t : c.types()) {
    // Kind and view names are taken by the enum's value as an index into their name tables.
    out += t.id + "  " + t.name + "  (" + fitting_kind_names[static_cast<int>(t.kind)] + ")\n";
    std::string views;
    for (const auto& v : t.views) views += (views.empty() ? "" : ", ") + std::string(view_names[static_cast<int>(v.kind)]);
    out += "  views: " + views + "\n";
    for (const auto& p : t.parameters)
      out += "  " + p.key + "  " + p.label + "  default " + number_text(p.initial) + ", " + number_text(p.min) + " to " +
             number_text(p.max) + (p.integer ? ", whole" : "") + "\n";
    for (const auto& o : t.options) {
      std::string choices;
      for (std::size_t k = 0; k < o.choices.size(); ++k)
        choices += (k ? ", " : "") + std::to_string(k) + " " + o.choices[k];
      out += "  " + o.key + "  " + o.label + "  " + choices + " (default " + std::to_string(o.initial) + ")\n";
    }
    out += "  file: " + shown(t.file) + "\n";
  }
  // Types left out appear only in the JSON listing, not here.
  for (const auto& n : c.notes()) out += "note: " + n + "\n";
  return out;
}

std::string listing_json(const Catalogue& c) {
  // Ids, keys and kind names are ASCII and go in unconverted; every CP932 text passes through u.
  const auto u = [](const std::string& cp932) { return exporter::cp932_to_utf8(cp932); };
  nlohmann::ordered_json types = nlohmann::ordered_json::array();
  for (const auto& t : c.types()) {
    nlohmann::ordered_json type;
    type["id"] = t.id;
    type["name"] = u(t.name);
    type["kind"] = fitting_kind_names[static_cast<int>(t.kind)];
    type["operation"] = u(t.operation);
    type["views"] = nlohmann::ordered_json::array();
    for (const auto& v : t.views) type["views"].push_back(view_names[static_cast<int>(v.kind)]);
    type["parameters"] = nlohmann::ordered_json::array();
    for (const auto& p : t.parameters)
      type["parameters"].push_back({{"key", p.key}, {"label", u(p.label)}, {"default", p.initial}, {"min", p.min},
                                    {"max", p.max}, {"integer", p.integer}});
    type["options"] = nlohmann::ordered_json::array();
    for (const auto& o : t.options) {
      nlohmann::ordered_json choices = nlohmann::ordered_json::array();
      for (const auto& ch : o.choices) choices.push_back(u(ch));
      type["options"].push_back({{"key", o.key}, {"label", u(o.label)}, {"choices", choices}, {"default", o.initial}});
    }
    type["file"] = file_of(t);
    types.push_back(std::move(type));
  }
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (const auto& n : c.notes()) notes.push_back(u(n));
  nlohmann::ordered_json left_out = nlohmann::ordered_json::array();
  for (const auto& l : c.left_out()) left_out.push_back({{"id", l.id}, {"error", u(l.error)}});
  nlohmann::ordered_json all;
  all["types"] = std::move(types);
  all["left_out"] = std::move(left_out);
  all["notes"] = std::move(notes);
  // The output is indented by two and ends with a newline; ordered_json keeps types, left_out and
  // notes in this order.
  return all.dump(2) + "\n";
}

}  // namespace zumora::catalogue
