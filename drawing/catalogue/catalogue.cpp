/*
 * Builds the fitting catalogue: shipped() reads each built-in file, load() starts from those and
 * then reads every *.toml file of each given folder in name order, and add() reads one more file's
 * text. Every successful read goes through add_type, where a type whose id is already held is
 * replaced in place and a new id clears any left-out entry of that id. A failing file never throws
 * or stops the loop; it becomes a LeftOut, holding the id the file meant (or its stem), and a
 * note. So the order of reading, shipped then each folder in turn, decides which of two types with
 * one id survives.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "catalogue/catalogue_file.h"
#include "platform/text_codec.h"

namespace zumora::catalogue {
namespace {

// The id a broken file meant, where its line "id = ..." can still be read; else its stem.
std::string meant_id(std::string_view utf8, const std::filesystem::path& file) {
  // Reads line by line and stops at the first line whose key, with spaces and tabs removed, is
  // exactly "id" and has two quotes after the '='. For example, for the line `  id = "door-1" # x`
  // it returns door-1. An id line without a closing quote is passed over and the scan goes on.
  std::istringstream lines{std::string(utf8)};
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return c == ' ' || c == '\t'; }), key.end());
    if (key != "id") continue;
    // When open is npos, open + 1 wraps to 0, but the test below rejects that case whatever close
    // finds.
    const auto open = line.find('"', eq), close = line.find('"', open + 1);
    if (open != std::string::npos && close != std::string::npos) return line.substr(open + 1, close - open - 1);
  }
  // No readable id line: "door.toml" gives "door".
  return file.stem().string();
}

}  // namespace

std::string shown(const std::filesystem::path& file) {
  // The generic form uses forward slashes on every platform, so messages look alike everywhere; a
  // failed conversion falls back to the file's name alone.
  const auto u8 = file.generic_u8string();
  return exporter::utf8_to_cp932(std::string(u8.begin(), u8.end())).value_or(file.filename().string());
}


Catalogue Catalogue::shipped() {
  Catalogue c;
  for (const auto& f : shipped_files()) {
    // The path and the text shown in messages are both built as data/catalogue/NAME, the latter as
    // a plain string rather than through shown().
    auto read = read_type(f.text, std::filesystem::path("data/catalogue") / f.name, "data/catalogue/" + std::string(f.name));
    // A shipped file is checked by the tests; one that does not read is still only left out.
    if (read.type) c.add_type(std::move(*read.type), true);
    else c.left_out_.push_back({meant_id(f.text, f.name), read.error}), c.notes_.push_back(read.error);
  }
  return c;
}

void Catalogue::add(std::string_view utf8, const std::filesystem::path& file) {
  // The shown path is passed so that read_type's error text already names the file.
  auto read = read_type(utf8, file, shown(file));
  if (!read.type) {
    left_out_.push_back({meant_id(utf8, file), read.error});
    notes_.push_back(read.error + " (left out)");
    return;
  }
  add_type(std::move(*read.type), false);
}

// Looks for the id by exact comparison; a replacement keeps the old position, so types_ and
// shipped_ stay parallel and in first-seen order.
void Catalogue::add_type(FittingType type, bool shipped) {
  for (std::size_t k = 0; k < types_.size(); ++k) {
    if (types_[k].id != type.id) continue;
    // Written before the move below, while both files can still be read from the two types.
    notes_.push_back(shown(type.file) + ": the type \"" + type.id + "\" replaces the one of " + shown(types_[k].file));
    types_[k] = std::move(type);
    shipped_[k] = shipped;
    return;
  }
  // A file read later that mends a left-out one makes its note moot for drawing.
  std::erase_if(left_out_, [&](const LeftOut& l) { return l.id == type.id; });
  types_.push_back(std::move(type));
  shipped_.push_back(shipped);
}

Catalogue Catalogue::load(const std::vector<std::filesystem::path>& folders) {
  Catalogue c = shipped();
  for (const auto& folder : folders) {
    std::error_code ec;
    // An error while testing is handled as "does not exist", so the folder is passed over without
    // a note.
    if (!std::filesystem::exists(folder, ec)) continue;
    std::vector<std::filesystem::path> files;
    // The first iteration error ends the loop and is reported below; it can also come from
    // is_regular_file, which shares ec.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".toml" && it->is_regular_file(ec)) files.push_back(it->path());
      // Stops at max_files_a_folder + 1 (2001) files, enough to know the limit is passed without
      // listing a huge folder.
      if (files.size() > max_files_a_folder) break;
    }
    if (ec) {
      c.notes_.push_back(shown(folder) + ": the folder cannot be read (" + ec.message() + ")");
      continue;
    }
    // Name order makes the outcome repeatable: of two files with one id in a folder, the later
    // name replaces the earlier. Only the files gathered above are sorted, so the first 2000 kept
    // are the first by name among those 2001.
    std::sort(files.begin(), files.end());
    if (files.size() > max_files_a_folder) {
      c.notes_.push_back(shown(folder) + ": only the first " + std::to_string(max_files_a_folder) + " files are read");
      files.resize(max_files_a_folder);
    }
    for (const auto& f : files) {
      // The non-throwing file_size clears ec on success, so an error left by an earlier file does
      // not carry over.
      const auto size = std::filesystem::file_size(f, ec);
      if (ec || size > max_file_bytes) {
        // The text was never read, so the stem stands in as the id; max_file_bytes is 1 << 20 =
        // 1048576, the "1 MB" of the message.
        c.left_out_.push_back({f.stem().string(), shown(f) + ": " + (ec ? "cannot be read" : "is larger than 1 MB")});
        c.notes_.push_back(c.left_out_.back().error + " (left out)");
        continue;
      }
      // Binary mode keeps the bytes as they are, line endings included, for read_type.
      std::ifstream in(f, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // istreambuf_iterator reads the buffer directly, so a stream that failed to open is failed
      // without being at end and is left out here.
      if (!in && !in.eof()) {
        c.left_out_.push_back({f.stem().string(), shown(f) + ": cannot be read"});
        c.notes_.push_back(c.left_out_.back().error + " (left out)");
        continue;
      }
      c.add(text, f);
    }
  }
  return c;
}

// First match in types_ order, compared byte for byte against both the id and the name.
const FittingType* Catalogue::find(std::string_view id_or_name) const {
  for (const auto& t : types_)
    if (t.id == id_or_name || t.name == id_or_name) return &t;
  return nullptr;
}

// Matches ids only, not names, and returns the first such entry.
std::optional<std::string> Catalogue::left_out_error(std::string_view id_or_name) const {
  for (const auto& l : left_out_)
    if (l.id == id_or_name) return l.error;
  return std::nullopt;
}

// An environment variable that is set but empty counts as unset; on Windows only APPDATA is
// consulted, elsewhere XDG_CONFIG_HOME before HOME.
std::optional<std::filesystem::path> user_folder() {
#ifdef _WIN32
  if (const char* appdata = std::getenv("APPDATA"); appdata && *appdata)
    return std::filesystem::path(appdata) / "Zumora" / "catalogue";
  return std::nullopt;
#else
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zumora" / "catalogue";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "zumora" / "catalogue";
  return std::nullopt;
#endif
}

}  // namespace zumora::catalogue
