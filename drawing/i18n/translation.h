#pragma once
// Messages in the user's language: gettext catalogues (po/*.po, compiled by msgfmt and built
// into the library), looked up by their English text. Read by a small reader of our own, so
// the Windows and browser builds, which have no libintl, translate as the native one does.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zumora::i18n {

// A compiled catalogue (.mo): each message's translation by its English text.
class MessageCatalogue {
 public:
  // Reads the bytes msgfmt wrote (either byte order). Each text, the English one included, is
  // passed through `convert` (UTF-8 into the system's CP932); one it refuses is left out.
  // None when the bytes are not a catalogue.
  using Convert = std::function<std::optional<std::string>(std::string_view)>;
  static std::optional<MessageCatalogue> read(std::string_view mo, const Convert& convert);

  // The translation, or none where the catalogue has none (an empty msgstr is none too).
  const std::string* find(std::string_view english) const;
  std::size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

// The language the messages are in: "ja", or "" for English (the texts as written).
void use_language(std::string_view language);
std::string_view language();

// The message in the language in use; the English text itself where it has no translation.
// The pointer stays valid for the program's life.
const char* _(const char* english);
// Marks a text for the catalogue where it is written; translated where it is used.
constexpr const char* N_(const char* english) { return english; }

// Fills a message's places: each "%s" takes the next argument, "%N$s" the N-th; "%%" is "%".
std::string format(std::string_view pattern, std::initializer_list<std::string_view> args);

// Which language a POSIX environment asks for, gettext's way: LC_ALL, else LC_MESSAGES, else
// LANG names the locale; the C locale is English; otherwise LANGUAGE's list (a:b:c), where set,
// is tried in order. "ja" for Japanese, "" for anything else.
using Getenv = std::function<const char*(const char*)>;
std::string language_from_environment(const Getenv& getenv);

}  // namespace zumora::i18n
