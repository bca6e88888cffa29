#pragma once
// The fitting catalogue: the types shipped in data/catalogue (built into the program), then
// the user's own files, one type a file: the user's folder (%APPDATA%\Zumora\catalogue on
// Windows, $XDG_CONFIG_HOME/zumora/catalogue or ~/.config/zumora/catalogue elsewhere) and any
// folders named on the command line, in that order. A type whose id was read before replaces
// the earlier one, with a note. A broken file never stops the rest: it is left out with a note
// naming its file, line and column, and drawing the type it meant says the same.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/fitting_type.h"

namespace zumora::catalogue {

inline constexpr std::uintmax_t max_file_bytes = 1 << 20;
inline constexpr std::size_t max_files_a_folder = 2000;

struct LeftOut {
  std::string id;     // the id the file gives, where it could still be read; else the file's stem
  std::string error;  // CP932, "FILE:LINE:COLUMN: ..."
};

class Catalogue {
 public:
  // The shipped types alone.
  static Catalogue shipped();
  // The shipped types, then the files of each folder (*.toml, in name order). A folder that
  // does not exist is passed over; one that cannot be read is noted.
  static Catalogue load(const std::vector<std::filesystem::path>& folders);
  // One more file's text (the page's dropped file); the same rules as a folder's file.
  void add(std::string_view utf8, const std::filesystem::path& file);

  const std::vector<FittingType>& types() const { return types_; }
  // By id, or by Japanese name (CP932).
  const FittingType* find(std::string_view id_or_name) const;
  // Why a type cannot be drawn when its file was left out; nothing when no file meant it.
  std::optional<std::string> left_out_error(std::string_view id_or_name) const;
  // Replaced types and left-out files, for the user (CP932).
  const std::vector<std::string>& notes() const { return notes_; }
  const std::vector<LeftOut>& left_out() const { return left_out_; }

 private:
  void add_type(FittingType type, bool shipped);

  std::vector<FittingType> types_;
  std::vector<bool> shipped_;
  std::vector<LeftOut> left_out_;
  std::vector<std::string> notes_;
};

// A file's path as messages show it: the program's CP932 text (its name alone where the path
// has a character CP932 lacks).
std::string shown(const std::filesystem::path& file);

// The user's own folder (see above); nothing where the environment names none.
std::optional<std::filesystem::path> user_folder();

// The shipped files, as built into the program: name and UTF-8 text.
struct ShippedFile {
  std::string_view name;
  std::string_view text;
};
std::vector<ShippedFile> shipped_files();

}  // namespace zumora::catalogue
