#include "writers/output_file.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/part_file_guard.h"
#include "i18n/translation.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zumora::exporter {
namespace {

namespace fs = std::filesystem;

// A name no other writer uses: the target's own name, hidden, with a random tail.
fs::path temporary_beside(const fs::path& target) {
  static std::mt19937_64 random((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}());
  fs::path name(".");
  name += target.filename().native();
  name += ".part-" + std::to_string(random() % 1000000000ULL);
  return target.parent_path() / name;
}

// When this run began: part files last written before it are no writer's any more.
const fs::file_time_type run_began = fs::file_time_type::clock::now();

// Part files of this target that a run could not remove (killed where the part file has a
// name from the start) are removed by the next write of the target, once they predate this run.
void remove_stale_parts(const fs::path& target) {
  const std::string prefix = "." + target.filename().string() + ".part-";
  std::error_code ec;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    std::error_code file_ec;
    if (!it->is_regular_file(file_ec) || it->last_write_time(file_ec) >= run_began || file_ec) continue;
    fs::remove(it->path(), file_ec);
  }
}

// A device, a pipe or a socket is written into as it is (a shell's ">" does the same):
// replacing it would put a regular file in its place, the system's /dev/null even. The bytes
// are made whole first, so that a refusal writes nothing into it.
WriteOutcome write_into_special_file(const fs::path& path, const FileContent& produce) {
  std::string bytes;
  std::string refused = produce([&](std::string_view piece) { bytes.append(piece); });
  if (!refused.empty()) return {{}, std::move(refused)};
  std::ofstream out(path, std::ios::binary);
  if (!out) return {i18n::_("it cannot be opened for writing")};
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return {i18n::_("writing it failed")};
  return {};
}

// A symbolic link stands for the file it leads to: that file is the one replaced.
fs::path through_links(fs::path path) {
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Write-protected for whoever runs us: the protection is honoured even where the folder
// would let a rename replace the file (and for an administrator, who could write anyway).
bool write_protected(const fs::path& path, fs::perms perms) {
  if ((perms & fs::perms::owner_write) == fs::perms::none) return true;
#ifndef _WIN32
  if (::access(path.c_str(), W_OK) != 0) return true;
#else
  (void)path;
#endif
  return false;
}

// The replacement keeps the file's owner and group where we may give them (an administrator
// may; an owner may keep a group of theirs); otherwise it is ours, as any new file.
void keep_owner(const fs::path& target, const fs::path& replacement) {
#ifndef _WIN32
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return;
  if (::chown(replacement.c_str(), st.st_uid, st.st_gid) != 0) (void)::chown(replacement.c_str(), static_cast<uid_t>(-1), st.st_gid);
#else
  (void)target, (void)replacement;
#endif
}

}  // namespace

std::string write_file_atomically(const fs::path& requested, std::string_view bytes,
                                  const std::function<void()>& part_written) {
  return write_file_atomically(
             requested,
             [&](const cadline::TextSink& sink) {
               sink(bytes);
               return std::string();
             },
             part_written)
      .file_error;
}

WriteOutcome write_file_atomically(const fs::path& requested, const FileContent& produce,
                                   const std::function<void()>& part_written) {
  std::error_code ec;
  if (requested.filename().empty()) return {i18n::_("the output is not a file name")};
  const fs::file_status led_to = fs::status(requested, ec);
  if (fs::exists(led_to) && !fs::is_regular_file(led_to) && !fs::is_directory(led_to))
    return write_into_special_file(requested, produce);
  const fs::path target = through_links(requested);
  // Still a link after every hop: the links go round in a loop (or too deep to follow).
  if (fs::is_symlink(fs::symlink_status(target, ec))) return {i18n::_("it is a symbolic link that leads round in a loop")};
  if (fs::is_directory(target, ec)) return {i18n::_("the output is a folder")};
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::is_directory(folder, ec)) return {i18n::_("its folder does not exist")};
  const fs::file_status existing = fs::status(target, ec);
  const bool replacing = fs::is_regular_file(existing);
  if (replacing && write_protected(target, existing.permissions())) return {i18n::_("the existing file is write-protected")};

  remove_stale_parts(target);
  fs::path temp;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = temporary_beside(target);
    if (!fs::exists(temp, ec)) break;
  }
  PartFileGuard guard(temp);
  {
    std::ofstream out(guard.write_path(), std::ios::binary | std::ios::trunc);
    if (!out) return {i18n::_("it cannot be created (permission denied or bad name)")};
    std::string refused = produce([&](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
    out.close();
    if (!refused.empty()) {
      fs::remove(temp, ec);
      return {{}, std::move(refused)};
    }
    if (!out) {
      fs::remove(temp, ec);
      return {i18n::_("writing it failed (disk full?)")};
    }
  }
  if (part_written) part_written();
  if (std::string e = guard.name_part(); !e.empty()) return {i18n::format(i18n::_("it cannot be created (%s)"), {e})};
  if (replacing) {
    keep_owner(target, temp);
    fs::permissions(temp, existing.permissions(), ec);  // the replacement keeps the file's mode
    ec.clear();
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return {"it cannot be replaced (" + ec.message() + ")"};
  }
  return {};
}

InputFile read_whole_stream(std::istream& in, std::size_t limit, std::size_t expected) {
  InputFile out;
  std::string bytes;
  bytes.reserve(std::min(expected, limit) + 1);  // a file's known size: no room left over from growing
  char buffer[1 << 16];
  while (in) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) {
      out.too_large = true;
      return out;
    }
  }
  if (in.bad()) return out;
  out.bytes = std::move(bytes);
  return out;
}

InputFile read_whole_file(const fs::path& path, std::size_t limit) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {};
  InputFile out;
  if (fs::is_regular_file(path, ec)) {
    out.size = fs::file_size(path, ec);
    if (ec) out.size.reset();
    if (out.size && *out.size > limit) {
      out.too_large = true;
      return out;
    }
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  InputFile read = read_whole_stream(in, limit, out.size ? static_cast<std::size_t>(*out.size) : 0);
  read.size = out.size;
  return read;
}

}  // namespace zumora::exporter
