#include "writers/output_file.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/part_file_guard.h"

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
  if (requested.filename().empty()) return {"the output is not a file name"};
  const fs::path target = through_links(requested);
  // Still a link after every hop: the links go round in a loop (or too deep to follow).
  if (fs::is_symlink(fs::symlink_status(target, ec))) return {"it is a symbolic link that leads round in a loop"};
  if (fs::is_directory(target, ec)) return {"the output is a folder"};
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::is_directory(folder, ec)) return {"its folder does not exist"};
  const fs::file_status existing = fs::status(target, ec);
  const bool replacing = fs::is_regular_file(existing);
  if (replacing && write_protected(target, existing.permissions())) return {"the existing file is write-protected"};

  fs::path temp;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = temporary_beside(target);
    if (!fs::exists(temp, ec)) break;
  }
  const PartFileGuard guard(temp);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return {"it cannot be created (permission denied or bad name)"};
    std::string refused = produce([&](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
    out.close();
    if (!refused.empty()) {
      fs::remove(temp, ec);
      return {{}, std::move(refused)};
    }
    if (!out) {
      fs::remove(temp, ec);
      return {"writing it failed (disk full?)"};
    }
  }
  if (part_written) part_written();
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
