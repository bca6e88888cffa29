/*
 * Serves translated messages from one process-wide state. use_language finds the compiled .mo
 * bytes for a language, MessageCatalogue::read parses them into a map from English text to its
 * translation in CP932, and the map replaces any earlier one. _ then looks each English text up
 * and falls back to the text itself. format fills the places in a (translated) pattern, and
 * language_from_environment picks the language from POSIX variables.
 */
#include "i18n/translation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "i18n/catalogue_data.h"
#include "platform/text_codec.h"

namespace zumora::i18n {
namespace {

// The .mo magic number as it reads in the file's own byte order.
constexpr std::uint32_t mo_magic = 0x950412de;

// A 32-bit word of the file in its byte order; none past the end.
struct MoWords {
  std::string_view bytes;
  bool swapped = false;
  std::optional<std::uint32_t> at(std::size_t offset) const {
    // offset is compared with the size first, so size minus offset cannot wrap; with 10 bytes,
    // offset 7 leaves 3 and gives none.
    if (offset > bytes.size() || bytes.size() - offset < 4) return std::nullopt;
    unsigned char b[4];
    std::memcpy(b, bytes.data() + offset, 4);
    // Swapped reads the word big-endian; otherwise it is read little-endian.
    if (swapped) return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
    return std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0];
  }
  // The string a table's entry (length, offset) points at.
  std::optional<std::string_view> text(std::size_t entry) const {
    const auto length = at(entry), offset = at(entry + 4);
    // The same wrap-free bound check: the whole string must lie inside the bytes.
    if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset < *length) return std::nullopt;
    return bytes.substr(*offset, *length);
  }
};

struct State {
  std::string language;
  std::unique_ptr<MessageCatalogue> catalogue;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::read(std::string_view mo, const Convert& convert) {
  MoWords words{mo};
  const auto magic = words.at(0);
  if (!magic) return std::nullopt;
  // The magic is first tried little-endian; only if it matches when swapped is the file read
  // big-endian.
  if (*magic != mo_magic) {
    words.swapped = true;
    if (words.at(0) != mo_magic) return std::nullopt;
  }
  // Header words at 8, 12 and 16: the message count and the offsets of the two tables, whose
  // entries are 8 bytes each (length, offset).
  const auto count = words.at(8), originals = words.at(12), translations = words.at(16);
  if (!count || !originals || !translations) return std::nullopt;
  MessageCatalogue c;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto english = words.text(*originals + std::size_t(i) * 8);
    const auto translated = words.text(*translations + std::size_t(i) * 8);
    // A single entry pointing outside the bytes rejects the whole catalogue.
    if (!english || !translated) return std::nullopt;
    // The header (empty English), and a plural's further forms after its first NUL, are not
    // messages this program asks for.
    if (english->empty() || translated->empty()) continue;
    // Only the text before the first NUL is kept, so a plural "file\0files" is looked up as
    // "file".
    const std::string_view singular = english->substr(0, english->find('\0'));
    const std::string_view first = translated->substr(0, translated->find('\0'));
    auto key = convert(singular);
    auto value = convert(first);
    // A pair that convert refuses is dropped; on a duplicate English key, emplace keeps the first.
    if (key && value) c.texts_.emplace(std::move(*key), std::move(*value));
  }
  return c;
}

const std::string* MessageCatalogue::find(std::string_view english) const {
  const auto it = texts_.find(std::string(english));
  return it == texts_.end() ? nullptr : &it->second;
}

std::string_view compiled_catalogue(std::string_view language) {
  for (const CompiledCatalogue& c : compiled_catalogues())
    if (c.language == language) return c.mo;
  return {};
}

void use_language(std::string_view language) {
  State& s = state();
  s.language = language;
  // The old catalogue is dropped before anything is read, so a missing or unreadable catalogue
  // leaves English.
  s.catalogue.reset();
  const std::string_view mo = compiled_catalogue(language);
  if (mo.empty()) return;
  if (auto c = MessageCatalogue::read(mo, exporter::utf8_to_cp932))
    s.catalogue = std::make_unique<MessageCatalogue>(std::move(*c));
}

std::string_view language() { return state().language; }

const char* _(const char* english) {
  const State& s = state();
  if (!s.catalogue) return english;
  const std::string* t = s.catalogue->find(english);
  // The pointer points into the catalogue's map and stays valid while that catalogue is held.
  return t ? t->c_str() : english;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      out += pattern[i];
      continue;
    }
    // next counts the plain "%s" places filled so far. "%2$s %s" with (a, b) gives "b a": index 1
    // leaves next at 0, so the plain "%s" takes a.
    std::size_t j = i + 1, index = next;
    if (pattern[j] == '%') {
      out += '%';
      i = j;
      continue;
    }
    if (pattern[j] >= '1' && pattern[j] <= '9') {
      std::size_t n = 0, k = j;
      while (k < pattern.size() && pattern[k] >= '0' && pattern[k] <= '9') n = n * 10 + std::size_t(pattern[k++] - '0');
      if (k + 1 < pattern.size() && pattern[k] == '$' && pattern[k + 1] == 's') {
        index = n - 1;
        j = k + 1;
      }
    }
    // Covers "%d" and a "%5" without "$s": the '%' is copied and the following character is copied
    // in the next pass.
    if (pattern[j] != 's') {  // not a place: kept as written
      out += pattern[i];
      continue;
    }
    // An index past the arguments writes nothing for that place.
    if (index < args.size()) out += *(args.begin() + index);
    if (index == next) ++next;
    i = j;
  }
  return out;
}

std::string language_from_environment(const Getenv& getenv) {
  auto value = [&](const char* name) {
    const char* v = getenv(name);
    return std::string_view(v ? v : "");
  };
  std::string_view locale = value("LC_ALL");
  if (locale.empty()) locale = value("LC_MESSAGES");
  if (locale.empty()) locale = value("LANG");
  // The first non-empty of LC_ALL, LC_MESSAGES and LANG decides; a C or POSIX locale is English
  // even when LANGUAGE is set.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
  auto japanese = [](std::string_view name) { return name == "ja" || name.starts_with("ja_") || name.starts_with("ja."); };
  std::string_view list = value("LANGUAGE");
  if (!list.empty()) {
    // The list replaces the locale's language: English (the texts as written) where it names
    // no language with a catalogue.
    while (!list.empty()) {
      const std::string_view one = list.substr(0, list.find(':'));
      // min() lets the last item, which has no ':' after it, empty the list.
      list.remove_prefix(std::min(list.size(), one.size() + 1));
      if (japanese(one)) return "ja";
      // Entries that are neither Japanese nor English are skipped: "de:ja" gives "ja", "en:ja"
      // gives "".
      if (one == "en" || one.starts_with("en_") || one == "C") return {};  // English asked for first
    }
    return {};
  }
  return japanese(locale) ? "ja" : "";
}

}  // namespace zumora::i18n
